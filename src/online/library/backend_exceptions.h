#pragma once

#include <stdexcept>
#include <string>

// What a call of the BackendClient throws.
namespace lf {

// No answer, a ban, or a refusal that belongs to no service below.
struct RequestFailedException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Tag, class Base = RequestFailedException>
struct BackendException : Base {
    explicit BackendException(const std::string& message) : Base(message) {}
};

// The built-in backend's database could not grow: the device's storage is full.
using StorageFullException = BackendException<struct StorageFullTag>;

using ServicesInitializationException = BackendException<struct ServicesInitializationTag>;

using AuthenticationException = BackendException<struct AuthenticationTag>;
// The backend no longer knows the signed-in player: the account was deleted on another device.
using SessionEndedException = BackendException<struct SessionEndedTag, AuthenticationException>;

using LeaderboardsException = BackendException<struct LeaderboardsTag>;
using LeaderboardsValidationException = BackendException<struct LeaderboardsValidationTag, LeaderboardsException>;

using CloudSaveException = BackendException<struct CloudSaveTag>;
using CloudSaveValidationException = BackendException<struct CloudSaveValidationTag, CloudSaveException>;
using CloudSaveRateLimitedException = BackendException<struct CloudSaveRateLimitedTag, CloudSaveException>;
using CloudSaveConflictException = BackendException<struct CloudSaveConflictTag, CloudSaveException>;

using CloudCodeException = BackendException<struct CloudCodeTag>;
using CloudCodeRateLimitedException = BackendException<struct CloudCodeRateLimitedTag, CloudCodeException>;

// The words by which three refusals are known.
namespace backend_messages {
inline constexpr char Banned[] = "The user is not active";
inline constexpr char LinkedElsewhere[] = "external ID already linked to another user";
inline constexpr char StorageFull[] = "The backend's storage is full";
}  // namespace backend_messages

}  // namespace lf
