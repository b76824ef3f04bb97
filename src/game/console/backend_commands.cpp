/*
 * Adds the console commands that call the online backend, in two families: the sd_ commands go
 * straight to BackendClient, the others through the UgsService that ClientManager holds. A handler
 * returns void or a task, and ConsoleCommands runs a returned task in its own scope. Requests are
 * timed by a stopwatch that starts before the wait and stops with a logged line. Sandbox sign-ins
 * and calls catch exceptions and log their text, while Timed logs the error held in a result.
 */
#include "game/console/backend_commands.h"

#include <algorithm>
#include <cctype>

#include "foundation/debug_utils.h"
#include "online/client_manager.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

using nlohmann::json;

constexpr int PingCount = 3;

BackendClient& Sandbox() { return BackendClient::Get(); }
UgsService& Client() { return ClientManager::Instance().UgsService(); }

std::string Lowered(std::string text) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// A word without a bar is a string as it stands. With one, the part before it names the type in
// any case: Int|3 gives the number 3. Empty means an unknown type, while a value that does not fit
// its type, such as byte|256, throws from ParseArgument.
std::optional<json> ParseTyped(const std::string& raw) {
    const auto bar = raw.find('|');
    if (bar == std::string::npos) return raw;
    const std::string type = Lowered(raw.substr(0, bar));
    // A second bar ends the value, so int|3|x gives 3. Without one, find returns npos, the length
    // stays huge, and substr stops at the end of the word.
    std::string value = raw.substr(bar + 1, raw.find('|', bar + 1) - bar - 1);
    if (type == "string") return value;
    if (type == "bool") return ParseArgument<bool>(Lowered(value));
    if (type == "byte") return ParseArgument<std::uint8_t>(value);
    if (type == "short") return ParseArgument<std::int16_t>(value);
    if (type == "int") return ParseArgument<std::int32_t>(value);
    if (type == "long") return ParseArgument<std::int64_t>(value);
    if (type == "float") return ParseArgument<float>(value);
    return std::nullopt;
}

void LogEnd(std::string_view command) { DebugUtils::StopStopwatchAndLog(fmt::format("=== END {} ===", command)); }

// The sandbox commands talk to the backend's library past the client's gate, and drop their failures.
Task<> SandboxSignIn(const char* command, Task<> request) {
    DebugUtils::StartStopwatch();
    try {
        co_await request;
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
    }
    // Reached after a failure too, so the stopwatch is stopped either way.
    LogEnd(command);
}

// Read is a pointer to a member function of BackendClient that takes no arguments and whose result
// ToText accepts.
template <class Read>
void SandboxRead(const char* command, Read read) {
    DebugUtils::StartStopwatch();
    Log::Info(ToText((Sandbox().*read)()));
    LogEnd(command);
}

Task<> SandboxInitialize() {
    DebugUtils::StartStopwatch();
    co_await Sandbox().Initialize("development");
    LogEnd("sd_initialize");
}

void SandboxSignOut(bool clearCredentials) {
    DebugUtils::StartStopwatch();
    Sandbox().SignOut(clearCredentials);
    LogEnd("sd_sign_out");
}

// The endpoint and words are taken by value, since the coroutine outlives the handler that passed
// them. Parsing sits inside the try, so a malformed word is logged like a failed call.
Task<> SandboxCall(std::string endpoint, ConsoleCommands::Rest words, int times) {
    try {
        const json arguments = ParseScriptArguments(words);
        // Each call is awaited before the next starts, so the stopwatch measures one at a time.
        // The first exception ends the loop.
        for (int i = 0; i < times; ++i) {
            DebugUtils::StartStopwatch();
            DebugUtils::StopStopwatchAndLog(
                co_await Sandbox().CallEndpoint(UgsService::ModuleName, endpoint, arguments));
        }
    } catch (const std::exception& failure) {
        Log::Info(failure.what());
    }
}

// Works for any result type that has IsOk and an E with ToString.
template <class Result>
Task<> Timed(Task<Result> request) {
    DebugUtils::StartStopwatch();
    const Result result = co_await request;
    DebugUtils::StopStopwatchAndLog(result.IsOk() ? "Ok" : result.E().ToString());
}

Task<> Ping() {
    // An error result is only logged by Timed, so the remaining pings still go out.
    for (int i = 0; i < PingCount; ++i) co_await Timed(Client().Ping());
}

// The plus before a lambda turns it into a plain function pointer, from which Add deduces the
// parameter types.
void AddSandboxCommands(ConsoleCommands& commands) {
    using std::string;
    // clang-format off
    commands.Add("sd_initialize", "[샌드박스] UGS 서비스를 초기화 합니다.", SandboxInitialize);
    commands.Add("sd_sign_up", "[샌드박스] 회원가입 합니다.",
                 +[](string id, string pw) { return SandboxSignIn("sd_sign_up", Sandbox().SignUp(id, pw)); });
    commands.Add("sd_sign_in", "[샌드박스] 로그인 합니다.",
                 +[](string id, string pw) { return SandboxSignIn("sd_sign_in", Sandbox().SignInWithPassword(id, pw)); });
    commands.Add("sd_sign_in_anonymous", "[샌드박스] 익명 로그인 합니다.",
                 +[] { return SandboxSignIn("sd_sign_in_anonymous", Sandbox().SignInWithCachedSession()); });
    commands.Add("sd_sign_out", "[샌드박스] 로그아웃 합니다.", SandboxSignOut);
    commands.Add("sd_session_token_exists", "[샌드박스] 세션 토큰이 있는지 확인합니다.",
                 +[] { SandboxRead("sd_session_token_exists", &BackendClient::SessionTokenExists); });
    commands.Add("sd_is_authorized", "[샌드박스] 인증 되었는지 확인합니다.",
                 +[] { SandboxRead("sd_is_authorized", &BackendClient::IsAuthorized); });
    commands.Add("sd_is_expired", "[샌드박스] 만료되었는지 확인합니다.",
                 +[] { SandboxRead("sd_is_expired", &BackendClient::IsExpired); });
    commands.Add("sd_is_signed_in", "[샌드박스] 로그인 되었는지 확인합니다.",
                 +[] { SandboxRead("sd_is_signed_in", &BackendClient::IsSignedIn); });
    commands.Add("sd_get_player_id", "[샌드박스] 유저 ID를 가져옵니다.",
                 +[] { SandboxRead("sd_get_player_id", &BackendClient::PlayerId); });
    commands.Add("sd_ping", "게임서버에 Ping을 보냅니다.", +[] { return SandboxCall("Ping", {}, PingCount); });
    // The first word is the endpoint and the rest are its key and value pairs: Foo count int|3
    // calls Foo with count set to 3.
    commands.Add("sd_run_cloud_code", "게임서버에 Ping을 보냅니다.",
                 +[](string func, ConsoleCommands::Rest args) { return SandboxCall(func, args, 1); });
    // clang-format on
}

}  // namespace

json ParseScriptArguments(const ConsoleCommands::Rest& words) {
    // Must come before the loop, which reads the word after each key.
    if (words.size() % 2 != 0) throw std::invalid_argument("a key has no value");
    // An explicit object, because a default json is null and no words should give an empty object.
    json arguments = json::object();
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const auto value = ParseTyped(words[i + 1]);
        // The value is tested first, so a key dropped for its unknown type does not count as
        // given: a foo|1 a int|2 yields a = 2.
        if (value && !arguments.emplace(words[i], *value).second)
            throw std::invalid_argument(words[i] + " is given twice");
    }
    return arguments;
}

void AddBackendCommands(ConsoleCommands& commands) {
    AddSandboxCommands(commands);
    // clang-format off
    commands.Add("ping", "게임서버에 Ping을 보냅니다.", Ping);
    commands.Add("coupon_use", "쿠폰을 사용합니다.", +[](std::string code) { return Timed(Client().UseCoupon(code)); });
    commands.Add("coupon_reset", "쿠폰을 사용기록을 초기화 합니다.", +[] { return Timed(Client().ResetCoupons()); });
    commands.Add("test", "쿠폰을 사용기록을 초기화 합니다.", +[] { return Timed(Client().Test()); });
    commands.Add("tracking", "트래킹 데이터를 서버로 전송합니다.",
                 +[](int level) { return Timed(Client().LoggingValues({"5.3.0t", level, {}, {}})); });
    // clang-format on
}

}  // namespace lf
