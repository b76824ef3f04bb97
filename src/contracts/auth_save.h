#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

namespace lf {

enum class ELoginType { None = 0, Google = 1, Apple = 2, Guest = 3 };
BOOST_DESCRIBE_ENUM(ELoginType, None, Google, Apple, Guest)

// Whether a player who signed in this way keeps a cloud save and takes part in the ranking.
constexpr bool IsAccountLogin(ELoginType type) { return type == ELoginType::Google || type == ELoginType::Apple; }

// The sign-in record: how the player signed in last and, for a guest, the generated credentials.
// AuthSaveFile keeps it on the device.
struct AuthSave {
    using ELoginType = lf::ELoginType;

    ELoginType LoginType = ELoginType::None;
    std::optional<std::string> Username;
    std::optional<std::string> Password;

    bool operator==(const AuthSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(AuthSave, (), (LoginType, Username, Password))

}  // namespace lf
