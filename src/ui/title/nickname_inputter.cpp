/*
 * Takes a nickname from the player and returns it once it passes the rules. Edits are trimmed and
 * shortened as they are typed, while the full check waits for the submit button, which the
 * keyboard's submit also triggers. A bad name flashes a warning and the wait goes on; hiding the
 * box ends it with no name.
 */
#include "ui/title/nickname_inputter.h"

#include "data/tables/banword_table.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/text_field.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "foundation/utf16.h"

namespace lf {
namespace {

// Both lengths count UTF-16 units, so a Hangul syllable counts as one, like a letter.
constexpr std::size_t MinLength = 2;
constexpr std::size_t MaxLength = 12;
constexpr float WarningFadeSeconds = 0.5f;
constexpr double WarningSeconds = 1;

bool IsAllowed(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           (c >= u'가' && c <= u'힣');
}

std::u16string Trimmed(std::u16string text) {
    constexpr std::u16string_view Blanks = u" \t\r\n\v\f\u00a0\u3000";
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which erases
    // everything.
    text.erase(text.find_last_not_of(Blanks) + 1);
    return text.erase(0, text.find_first_not_of(Blanks));
}

// The first MaxLength units, less the first half of a character that the cut would split.
std::u16string Cut(std::u16string text) {
    const auto isFirstHalf = [](char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    // If the twelfth unit is the first half of a pair, eleven units are kept.
    if (text.size() > MaxLength) text.resize(MaxLength - (isFirstHalf(text[MaxLength - 1]) ? 1 : 0));
    return text;
}

}  // namespace

NicknameInputter::NicknameInputter()
    : _inputField(Element<TextField>(*this, "Input_Nickname")),
      _submitButton(Element<Button>(*this, "Button_Submit")),
      _messageForBadNickname(Element<CanvasGroup>(*this, "Warning")) {}

void NicknameInputter::Awake() {
    Life().Observe(_inputField.ValueChanged, [this](const std::string& text) { OnEdited(text); });
    Life().Observe(_inputField.Submitted, [this](const std::string& text) {
        if (!text.empty()) _submitButton.Clicked.Emit();
    });
    for (const char* closer : {"Button_Close", "Button_Background"}) {
        Life().Observe(Element<Button>(*this, closer).Clicked, [this] { Object().Hide(); });
    }
}

void NicknameInputter::OnDisable() {
    // Without this, a box hidden in mid-warning could go on fading and show the old warning when
    // reopened.
    _warning.Cancel();
    _messageForBadNickname.SetAlpha(0);
}

bool NicknameInputter::IsValid(std::string_view name) {
    const std::u16string units = ToUtf16(name);
    return units.size() >= MinLength && units.size() <= MaxLength && std::ranges::all_of(units, IsAllowed) &&
           Table<BanwordDataTable>().BanWordsTree.MatchAllIgnoreCase(name).empty();
}

void NicknameInputter::OnEdited(const std::string& text) {
    const std::string kept = ToUtf8(Cut(Trimmed(ToUtf16(text))));
    // Written back without notifying, so the correction does not call this method again.
    if (kept != text) _inputField.SetTextWithoutNotify(kept);
    _submitButton.SetInteractable(!kept.empty());
}

Task<std::optional<std::string>> NicknameInputter::WaitForInput() {
    _inputField.SetTextWithoutNotify("");
    // The silent reset above does not reach OnEdited, so the button is disabled here.
    _submitButton.SetInteractable(false);
    Object().Show();
    _inputField.BeginEditing();

    // The box may be destroyed during the wait, so the test goes through a reference that can
    // tell, and runs before any member is used.
    const Ref<NicknameInputter> self(*this);
    const auto isHidden = [self] { return !self || !self->IsActiveAndEnabled(); };
    while (true) {
        co_await WhenAny(Tasks(WaitForSignal(_submitButton.Clicked), WaitUntil(isHidden)));
        if (isHidden()) co_return std::nullopt;
        if (const std::string name = _inputField.Text(); IsValid(name)) {
            Object().Hide();
            co_return name;
        }
        // Not awaited, so the player can correct the name while the warning shows, two seconds in
        // all.
        _warning = FlashWarning().Logged();
        _inputField.BeginEditing();
    }
}

Task<> NicknameInputter::FlashWarning() {
    const auto setAlpha = [this](float alpha) { _messageForBadNickname.SetAlpha(alpha); };
    co_await Animate({.From = 0, .To = 1, .Duration = WarningFadeSeconds, .Ease = EEase::InOutQuad}, setAlpha);
    co_await Delay(WarningSeconds);
    co_await Animate({.From = 1, .To = 0, .Duration = WarningFadeSeconds, .Ease = EEase::InOutQuad}, setAlpha);
}

}  // namespace lf
