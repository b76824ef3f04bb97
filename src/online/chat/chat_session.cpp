/*
 * Carries the chat over calls of the backend client and turns the JSON lines of its answers into
 * ChatMessages. Initialize comes first, then Login, which starts the poll loop. The loop asks the
 * joined channels for lines after their LastNumber and emits them; Join sets that number, Poll
 * moves it on and History stops at it, so history does not run ahead of the live messages. The
 * loop also notices when the backend's player has changed, and announces the logout.
 */
#include "online/chat/chat_session.h"

#include "engine/platform/device.h"
#include "online/internet_service.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

using nlohmann::json;

constexpr double PollSeconds = 1;

BackendClient& Backend() { return BackendClient::Get(); }

// The part before the underscore: "en_US" gives "en". Without an underscore, find returns npos and
// the whole text is kept.
std::string Language() { return Device::Get().Locale.substr(0, Device::Get().Locale.find('_')); }

}  // namespace

// Compares with the backend's present player, so a sign-out or a change of account there ends the
// chat's login without a call to this class.
bool ChatSession::IsLoggedIn() const { return !_playerId.empty() && _playerId == Backend().PlayerId(); }

void ChatSession::RequireLogin() const {
    if (!IsLoggedIn()) throw std::runtime_error("Not logged in to the chat");
}

// The reference ends when the channel is left, so callers look it up again after a co_await
// instead of keeping it.
ChatSession::Channel& ChatSession::Joined(const std::string& channel) {
    RequireLogin();
    const auto joined = _channels.find(channel);
    if (joined == _channels.end()) throw std::runtime_error("Not in the channel " + channel);
    return joined->second;
}

Task<> ChatSession::Initialize() {
    co_await NextFrame();
    _isInitialized = true;
}

Task<> ChatSession::Login(std::string displayName) {
    if (!_isInitialized) throw std::runtime_error("The chat is not initialised");
    co_await Backend().Call("auth.info");
    // Must run before _playerId is replaced. The same player logging in again keeps the channels;
    // after a logout or a change of player they are dropped.
    if (!IsLoggedIn()) _channels.clear();
    _playerId = Backend().PlayerId();
    _displayName = std::move(displayName);
    _polling = PollWhileLoggedIn().Logged();
    LoggedIn.Emit();
}

Task<> ChatSession::Join(std::string channel, EChatCapability capability, bool isEcho) {
    RequireLogin();
    if (capability != EChatCapability::TextOnly) throw std::runtime_error("The chat carries text only");
    const json state = co_await Backend().Call("chat.join", {{"channel", channel}});
    // Starting at the channel's last number keeps lines from before the join from being announced.
    // For a channel already joined, try_emplace changes nothing, so joining twice skips no lines.
    _channels.try_emplace(channel, Channel{isEcho, isEcho ? 0 : state.at("lastNumber").get<std::int64_t>()});
    ChannelJoined.Emit(channel);
}

Task<> ChatSession::Leave(std::string channel) {
    // Called only for its checks: it throws unless the player is logged in and in the channel.
    Joined(channel);
    co_await NextFrame();
    _channels.erase(channel);
    ChannelLeft.Emit(channel);
}

Task<> ChatSession::Send(std::string channel, std::string text) {
    if (Joined(channel).IsEcho) {
        co_await NextFrame();
        // An echo line has no MessageId, as the backend never numbered it.
        ChannelMessageReceived.Emit({channel, _displayName, _playerId, text, DateTime::Now(), Language(), true});
        co_return;
    }
    co_await Backend().Call("chat.send", {{"channel", channel}, {"text", text}, {"language", Language()}});
    _nextPoll = 0;  // The player expects to see the line at once.
}

Task<std::vector<ChatMessage>> ChatSession::History(std::string channel, int count, ChatHistoryQueryOptions options) {
    using std::chrono::milliseconds;
    json query{{"channel", channel}, {"limit", count}, {"upTo", Joined(channel).LastNumber}};
    // Ages are sent instead of times, so the device's clock need not agree with the backend's.
    // Rounding widens the window: an age of 1500.2 ms becomes 1501 as maxAge but 1500 as minAge,
    // so lines at the edges are kept.
    if (options.TimeStart)
        query["maxAge"] = std::chrono::ceil<milliseconds>(DateTime::Now() - *options.TimeStart).count();
    if (options.TimeEnd) query["minAge"] = std::chrono::floor<milliseconds>(DateTime::Now() - *options.TimeEnd).count();

    const json lines = co_await Backend().Call("chat.history", std::move(query));
    std::vector<ChatMessage> messages;
    for (const json& line : lines) messages.push_back(ToMessage(channel, line));
    co_return messages;
}

Task<> ChatSession::Delete(std::string channel, std::string messageId) {
    RequireLogin();
    co_await Backend().Call("chat.delete", {{"channel", channel}, {"number", std::stoll(messageId)}});
}

ChatMessage ChatSession::ToMessage(const std::string& channel, const json& line) const {
    return {.ChannelName = channel,
            .SenderDisplayName = line.at("sender"),
            .SenderPlayerId = line.at("playerId"),
            .MessageText = line.at("text"),
            .ReceivedTime = DateTime::Now() - std::chrono::milliseconds(line.at("age").get<std::int64_t>()),
            .Language = line.at("language"),
            .FromSelf = line.at("playerId") == _playerId,
            .MessageId = line.at("number").dump()};
}

Task<> ChatSession::PollWhileLoggedIn() {
    while (IsLoggedIn()) {
        // Set before the polls, so that slow answers do not add to the interval and a Send that
        // ends meanwhile can still bring the next round forward.
        _nextPoll = Time::Now(EClock::Real) + PollSeconds;
        // Walks a copy, because channels can be joined or left while a poll is waiting.
        for (const auto& [name, channel] : std::map(_channels)) {
            if (!channel.IsEcho && InternetService::IsConnected()) co_await Poll(name);
        }
        // Waits at least one frame in each round, even when the time has already come, so the loop
        // cannot spin without giving way.
        do {
            co_await NextFrame();
        } while (!Time::HasReached(_nextPoll, EClock::Real));
    }
    // Forgetting the player means that the same account signing in to the backend again does not
    // count as logged in here; Login has to be called anew.
    _playerId.clear();
    LoggedOut.Emit();
}

Task<> ChatSession::Poll(std::string channel) {
    try {
        const json query{{"channel", channel}, {"after", Joined(channel).LastNumber}};
        const json lines = co_await Backend().Call("chat.poll", query);
        for (const json& line : lines) {
            // Looked up for each line, since a listener may leave the channel; Joined then throws
            // and the rest of the batch is dropped. The number moves on before the signal, so a
            // listener that asks for the history finds this line in it.
            Joined(channel).LastNumber = line.at("number");
            ChannelMessageReceived.Emit(ToMessage(channel, line));
        }
    } catch (const std::runtime_error&) {
        // No answer, or the channel was left meanwhile. The next poll picks up whatever this one missed.
    }
}

}  // namespace lf
