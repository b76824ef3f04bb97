#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include <fmt/format.h>

namespace lf {

// The one failure value of the online services. Errors compare by code alone, so one that carries the exception
// that caused it equals the bare entry of the table below.
struct NetError {
    std::uint32_t Code = 0;
    std::string Message;
    std::exception_ptr ExceptionOrNull;

    std::string ToString() const { return std::to_string(Code) + ":" + Message; }
    // What the attached exception says; empty when there is none.
    std::string ExceptionMessage() const;

    bool operator==(const NetError& other) const { return Code == other.Code; }

    static NetError NoInternet() { return {1000, "NoInternet"}; }
    static NetError Timeout() { return {1001, "Timeout"}; }
    static NetError UnknownException() { return {1002, "UnknownException"}; }

    struct Ugs;
    struct Gpgs;
    struct Google;
    struct Chat;
};

// The cloud backend: its failure kinds, then from 2500 what its client detects itself.
struct NetError::Ugs {
    static NetError AuthenticationFailed() { return {2003, "AuthenticationClient"}; }
    static NetError RequestFailed() { return {2004, "RequestFailed"}; }
    static NetError SignInFailed() { return {2005, "SignInFailed"}; }
    static NetError LeaderboardFailed() { return {2006, "LeaderboardFailed"}; }
    static NetError LeaderboardsValidation() { return {2007, "LeaderboardsValidation"}; }
    static NetError CloudSaveFailed() { return {2008, "CloudSaveFailed"}; }
    static NetError CloudSaveValidation() { return {2009, "CloudSaveValidation"}; }
    static NetError CloudSaveRateLimited() { return {2010, "CloudSaveRateLimited"}; }
    static NetError CloudCodeException() { return {2011, "CloudCodeException"}; }
    static NetError CloudCodeRateLimitedException() { return {2012, "CloudCodeRateLimitedException"}; }
    static NetError RemoteConfigException() { return {2013, "RemoteConfigException"}; }
    static NetError DeletedAccount() { return {2500, "DeletedAccount"}; }
    static NetError NotFound() { return {2501, "NotFound"}; }
    static NetError Locked() { return {2502, "Locked"}; }
    static NetError InvalidSession() { return {2503, "InvalidSession"}; }
    // The built-in backend's database could not grow: the device's storage is full.
    static NetError StorageFull() { return {2504, "StorageFull"}; }
};

// The platform's game service.
struct NetError::Gpgs {
    static NetError ServicesInitializationFailed() { return {3001, "ServicesInitializationFailed"}; }
    static NetError SignInInternalError() { return {3002, "SignInInternalError"}; }
    static NetError SignInCanceled() { return {3003, "SignInCanceled"}; }
};

// The account sign-in.
struct NetError::Google {
    static NetError LoginFailed() { return {4001, "LoginFailed"}; }
    static NetError GetTokenFailed() { return {4002, "GetTokenFailed"}; }
};

struct NetError::Chat {
    static NetError ChatErrorNotInitialized() { return {10001, "ChatErrorNotInitialized"}; }
    static NetError JoinChannelSessionFailed() { return {10002, "JoinChannelSessionFailed"}; }
    static NetError LeaveChannelSessionFailed() { return {10003, "LeaveChannelSessionFailed"}; }
    static NetError SendMessageFailed() { return {10004, "SendMessageFailed"}; }
    static NetError GetHistoryMessagesFailed() { return {10005, "GetHistoryMessagesFailed"}; }
    static NetError DeleteChannelMessageFailed() { return {10006, "DeleteChannelMessageFailed"}; }
};

}  // namespace lf

template <>
struct fmt::formatter<lf::NetError> : fmt::formatter<std::string> {
    auto format(const lf::NetError& error, fmt::format_context& context) const {
        return fmt::formatter<std::string>::format(error.ToString(), context);
    }
};
