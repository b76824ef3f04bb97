/*
 * Wraps the operations of the ChatSession so that each runs inside Communicate and under the
 * current time-out token. Operations without a result share Perform; the two history queries do
 * the same by themselves, because they return messages.
 */
#include "online/chat/chat_service.h"

namespace lf {

using Messages = std::vector<ChatMessage>;

NetTask<> ChatService::Perform(std::function<Task<>(ChatSession&)> call) {
    return Communicate<Unit>([this, call = std::move(call)]() -> NetTask<> {
        // If the token is cancelled first, this throws and the session's task is dropped. What
        // that task has already sent is not taken back.
        co_await WithCancellation(call(ChatSession::Get()), CurrentTimeoutToken());
        co_return Ok{};
    });
}

NetTask<> ChatService::Initialize() { return Perform(&ChatSession::Initialize); }

NetTask<> ChatService::SignInChat(std::string nickName) {
    // The arguments are captured by copy here and in the methods below, because the call may still
    // need them after this method has returned.
    return Perform([=](ChatSession& chat) { return chat.Login(nickName); });
}

NetTask<> ChatService::JoinGroupChannelSession(std::string channelName, EChatCapability chatCapability) {
    return Perform([=](ChatSession& chat) { return chat.Join(channelName, chatCapability, false); });
}

NetTask<> ChatService::JoinEchoChannelSession(std::string channelName, EChatCapability chatCapability) {
    // The last argument is isEcho: joining still asks the backend, but lines sent to the channel
    // then come back without it.
    return Perform([=](ChatSession& chat) { return chat.Join(channelName, chatCapability, true); });
}

NetTask<> ChatService::LeaveChannelSession(std::string channelName) {
    return Perform([=](ChatSession& chat) { return chat.Leave(channelName); });
}

NetTask<> ChatService::SendMessage(std::string channelName, std::string message) {
    return Perform([=](ChatSession& chat) { return chat.Send(channelName, message); });
}

NetTask<Messages> ChatService::GetHistoryMessages(std::string channelName, DateTime loginTime, int requestSize) {
    return Communicate<Messages>([=, this]() -> NetTask<Messages> {
        co_return Ok{co_await WithCancellation(
            ChatSession::Get().History(channelName, requestSize, {loginTime, DateTime::Now()}), CurrentTimeoutToken())};
    });
}

NetTask<Messages> ChatService::GetHistoryMessages(std::string channelName,
                                                  std::optional<ChatHistoryQueryOptions> options, int requestSize) {
    return Communicate<Messages>([=, this]() -> NetTask<Messages> {
        // Without options neither end is set, so the query has no age limits and is bounded by
        // requestSize and the last line announced.
        Messages messages = co_await WithCancellation(
            ChatSession::Get().History(channelName, requestSize, options.value_or(ChatHistoryQueryOptions())),
            CurrentTimeoutToken());
        std::ranges::reverse(messages);
        co_return Ok{std::move(messages)};
    });
}

NetTask<> ChatService::DeleteChannelMessage(ChatMessage message) {
    // Only the channel and the id are used, and the id must be one that the session gave out.
    return Perform([=](ChatSession& chat) { return chat.Delete(message.ChannelName, message.MessageId); });
}

}  // namespace lf
