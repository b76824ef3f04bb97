#pragma once

#include <string>

#include "online/sign_in/sign_in_bridge.h"

namespace lf {

class Button;
class LocalizationTextHelper;
class TextField;

// The game's own account sign-in: a name, and against a server a passphrase. The first sign-in under a name creates the
// account. A sheet serves one login, answers the bridge and destroys itself.
class SignInSheet final : public Component {
public:
    SignInSheet();

    void Open(std::string identifier);

private:
    void Refresh();
    Task<> Submit();
    void Cancel();

    std::string _identifier;
    bool _needsPassphrase = false;
    Task<> _request;
    TextField& _name;
    TextField& _passphrase;
    Button& _submitButton;
    LocalizationTextHelper& _problem;
};

// Puts the sheet behind the sign-in bridge, in whatever scene a login is asked for.
class SignInSheetPlugin final : public sign_in::ISignInPlugin {
public:
    void Login(const std::string& identifier, sign_in::LoginType type) override;
    void OpenCustomTabView(const std::string& url) override;
};

}  // namespace lf
