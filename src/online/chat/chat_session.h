#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"
#include "engine/core/per_run.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace lf {

enum class EChatCapability { TextOnly = 0, AudioOnly = 1, TextAndAudio = 2 };

struct ChatMessage {
    std::string ChannelName;
    std::string SenderDisplayName;
    std::string SenderPlayerId;
    std::string MessageText;
    DateTime ReceivedTime;  // Local.
    std::string Language;
    bool FromSelf = false;
    std::string MessageId;
};

// Both ends are local times.
struct ChatHistoryQueryOptions {
    std::optional<DateTime> TimeStart;
    std::optional<DateTime> TimeEnd;
};

// The chat's own client library, which rides on the backend's signed-in player. Its login and its channels last
// across scenes. It polls the joined channels, and a player's own line comes back like anyone else's. Operations throw;
// the game calls them through ChatService and only listens here.
class ChatSession {
public:
    static ChatSession& Get() { return PerRun<ChatSession>(); }

    bool IsLoggedIn() const;
    bool IsIn(const std::string& channel) const { return IsLoggedIn() && _channels.contains(channel); }

    Signal<> LoggedIn;
    Signal<> LoggedOut;
    Signal<std::string> ChannelJoined;
    Signal<std::string> ChannelLeft;
    Signal<ChatMessage> ChannelMessageReceived;

    Task<> Initialize();
    // In group channels the backend shows the account's name, whatever is given here.
    Task<> Login(std::string displayName);
    // An echo channel only sends the player's own lines back.
    Task<> Join(std::string channel, EChatCapability capability, bool isEcho);
    Task<> Leave(std::string channel);
    Task<> Send(std::string channel, std::string text);
    // The latest lines that have already been announced or came before the join, oldest first.
    Task<std::vector<ChatMessage>> History(std::string channel, int count, ChatHistoryQueryOptions options);
    Task<> Delete(std::string channel, std::string messageId);

private:
    struct Channel {
        bool IsEcho = false;
        std::int64_t LastNumber = 0;
    };

    void RequireLogin() const;
    Channel& Joined(const std::string& channel);
    ChatMessage ToMessage(const std::string& channel, const nlohmann::json& line) const;
    Task<> PollWhileLoggedIn();
    Task<> Poll(std::string channel);

    bool _isInitialized = false;
    std::string _playerId;
    std::string _displayName;
    std::map<std::string, Channel> _channels;
    double _nextPoll = 0;
    Task<> _polling;
};

}  // namespace lf
