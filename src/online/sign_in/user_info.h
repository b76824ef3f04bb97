#pragma once

#include <string>

namespace lf {

// Who has signed in at the account provider. The backend needs only the ID token.
struct GoogleUserInfo {
    std::string Token;
    std::string NickName;
    std::string ProfileUrl;
    std::string Email;
};

}  // namespace lf
