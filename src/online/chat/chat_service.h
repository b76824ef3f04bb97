#pragma once

#include "online/chat/chat_session.h"
#include "online/internet_service.h"

namespace lf {

// The game's client of the text chat: each operation is one call of the ChatSession, with the gate and the time-out.
// It must outlive its tasks. Live messages and the login state are the session's.
class ChatService final : public InternetService {
public:
    NetTask<> Initialize();
    NetTask<> SignInChat(std::string nickName);
    NetTask<> JoinGroupChannelSession(std::string channelName, EChatCapability chatCapability);
    NetTask<> JoinEchoChannelSession(std::string channelName, EChatCapability chatCapability);
    NetTask<> LeaveChannelSession(std::string channelName);
    NetTask<> SendMessage(std::string channelName, std::string message);
    // From `loginTime` until now, oldest first.
    NetTask<std::vector<ChatMessage>> GetHistoryMessages(std::string channelName, DateTime loginTime, int requestSize);
    // Newest first.
    NetTask<std::vector<ChatMessage>> GetHistoryMessages(std::string channelName,
                                                         std::optional<ChatHistoryQueryOptions> options,
                                                         int requestSize);
    NetTask<> DeleteChannelMessage(ChatMessage message);

private:
    NetTask<> Perform(std::function<Task<>(ChatSession&)> call);
};

}  // namespace lf
