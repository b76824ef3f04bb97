/*
 * Collects a name, and a passphrase when the backend is remote, and signs in with them. The plugin
 * loads a sheet for a login request and opens it with the request's identifier, which goes back
 * with the result so that the bridge can match the two. Success or closing ends the sheet, while a
 * failed request leaves it open with a message for another try.
 */
#include "ui/title/sign_in_sheet.h"

#include "app/localization/localization_text_helper.h"
#include "engine/canvas/button.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/layouts.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/utf16.h"
#include "online/cloud/plain_text.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

using sign_in::CallbackMessage;
using sign_in::SignInBridge;

namespace texts {
constexpr int WrongPassphrase = 2040016;
constexpr int NoAnswer = 2040017;
constexpr int StorageFull = 2040018;
}  // namespace texts

constexpr char LastNameKey[] = "sign_in_name";
constexpr char LocalDefaultName[] = "Traveler";
constexpr std::size_t MinPassphraseLength = 8;

}  // namespace

SignInSheet::SignInSheet()
    : _name(Element<TextField>(*this, "Input_Name")),
      _passphrase(Element<TextField>(*this, "Input_Passphrase")),
      _submitButton(Element<Button>(*this, "Button_Submit")),
      _problem(Element<LocalizationTextHelper>(*this, "Text_Problem")) {}

void SignInSheet::Open(std::string identifier) {
    _identifier = std::move(identifier);
    // Decided at opening; the hints, the fields and the checks on input all follow it.
    _needsPassphrase = BackendClient::Get().IsRemote();
    Element(*this, "Hint_Local").SetActive(!_needsPassphrase);
    Element(*this, "Hint_Server").SetActive(_needsPassphrase);
    _passphrase.Object().SetActive(_needsPassphrase);
    _name.SetTextWithoutNotify(Preferences::GetString(LastNameKey, _needsPassphrase ? "" : LocalDefaultName));

    const auto submit = [this] {
        // Both tests are needed: editing a field during a request runs Refresh, which can enable
        // the button again.
        if (_submitButton.Interactable() && !_request.IsRunning()) _request = Submit().Logged();
    };
    Life().Observe(_submitButton.Clicked, submit);
    Life().Observe(_passphrase.Submitted, submit);
    // Submitting the name moves on to the passphrase where one is needed, and otherwise signs in.
    Life().Observe(_name.Submitted, [this, submit] { _needsPassphrase ? _passphrase.BeginEditing() : submit(); });
    Life().Observe(_name.ValueChanged, [this] { Refresh(); });
    Life().Observe(_passphrase.ValueChanged, [this] { Refresh(); });
    Life().Observe(Element<Button>(*this, "Button_Close").Clicked, [this] { Cancel(); });

    // The name was filled in before the observers existed, so the button's first state is set
    // here.
    Refresh();
    Object().Show();
}

void SignInSheet::Refresh() {
    // Any edit takes away the last problem. Against a server, a name with a seven-unit passphrase
    // keeps the button disabled; locally the name alone is enough.
    _problem.Object().Hide();
    _submitButton.SetInteractable(!plain_text::Trim(_name.Text()).empty() &&
                                  (!_needsPassphrase || ToUtf16(_passphrase.Text()).size() >= MinPassphraseLength));
}

Task<> SignInSheet::Submit() {
    const std::string name(plain_text::Trim(_name.Text()));
    _submitButton.SetInteractable(false);
    // Stands unless a handler below picks a more exact text.
    int problem = texts::NoAnswer;
    try {
        // The name is sent trimmed, as Refresh checked it, but the passphrase exactly as typed.
        const nlohmann::json account = co_await BackendClient::Get().CallSignedOut(
            "identity.signIn", {{"name", name}, {"passphrase", _passphrase.Text()}});
        // Remembered after a success, so a failed name is not offered next time.
        Preferences::SetString(LastNameKey, name);
        Object().Destroy();
        co_return SignInBridge::Ins().OnApiOk(CallbackMessage::WrapValue(_identifier, account.dump()));
    } catch (const AuthenticationException&) {
        problem = texts::WrongPassphrase;
    } catch (const StorageFullException&) {
        // The server answered; it is this device that has no room for the account.
        problem = texts::StorageFull;
    } catch (const RequestFailedException&) {
        // The player may try again, or close the sheet.
    }
    // Must come before the message is shown, since Refresh hides it. It also enables the button
    // for another try.
    Refresh();
    _problem.SetLocalizeID(problem);
    _problem.Object().Show();
}

void SignInSheet::Cancel() {
    // Stops a running request first, so that its answer does not follow the cancellation reported
    // below.
    _request.Cancel();
    Object().Destroy();
    const sign_in::Error error{sign_in::ErrorCode::CANCEL, "The player closed the sheet."};
    SignInBridge::Ins().OnApiError(CallbackMessage::WrapValue(_identifier, error.ToJson()));
}

void SignInSheetPlugin::Login(const std::string& identifier, sign_in::LoginType) {
    // The sheet is loaded under the bridge's object, and the login type makes no difference to it.
    Layouts::Load("title/SignInSheet", &SignInBridge::Ins().Object()).RequireComponent<SignInSheet>().Open(identifier);
}

void SignInSheetPlugin::OpenCustomTabView(const std::string& url) { Device::Get().OpenUrl(url); }

}  // namespace lf
