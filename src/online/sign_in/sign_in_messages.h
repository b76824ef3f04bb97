#pragma once

#include <string>

// What the sign-in bridge and its plugin say to each other.
namespace lf::sign_in {

enum class LoginType { GOOGLE = 0, FACEBOOK = 1, APPLE = 2 };

namespace ErrorCode {
inline constexpr int PLATFORM_NOT_SUPPORTED = -1;
inline constexpr int CANCEL = 7001;
inline constexpr int AUTHENTICATION_AGENT_ERROR = 7002;
inline constexpr int INTERNAL_ERROR = 7003;
}  // namespace ErrorCode

// The envelope of every answer: the login's identifier, and a JSON document carried as a string.
struct CallbackMessage {
    std::string Identifier;
    std::string Value;

    static CallbackMessage FromJson(const std::string& json);
    std::string ToJson() const;
    static std::string WrapValue(std::string identifier, std::string value);
};

struct LoginResult {
    std::string UserID;
    std::string IdToken;
    std::string Name;
    std::string Email;
    std::string ImageURL;
    std::string AuthCode;

    static LoginResult FromJson(const std::string& json);
};

struct Error {
    int Code = 0;
    std::string Message;

    static Error FromJson(const std::string& json);
    std::string ToJson() const;
};

}  // namespace lf::sign_in
