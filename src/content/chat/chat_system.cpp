/*
 * Joins the shared chat channel on request, sends the player's lines and turns incoming ones into
 * OnReceiveMessage events. Once the save is loaded, Prepare readies the online services and hooks
 * the channel's signals; it does not join, which is left to LogIn. Live messages and replayed
 * history both pass through Announce, so listeners get one form of event, already masked.
 */
#include "content/chat/chat_system.h"

#include "contracts/save_events.h"
#include "data/tables/banword_table.h"
#include "data/tables/database_manager.h"
#include "growth/profile/player_info_system.h"
#include "online/client_manager.h"
#include "online/player_name.h"

namespace lf {
namespace {

std::string Masked(std::string_view text) {
    return StringExtensions::Replace(text, Table<BanwordDataTable>().BanWordsTree, '*', true);
}

void Announce(const ChatMessage& message) {
    TriggerEvent(ChatSystem::OnReceiveMessage{.ChannelName = message.ChannelName,
                                              .SenderName = NickNameOf(message.SenderDisplayName),
                                              .SenderId = message.SenderPlayerId,
                                              .MessageText = Masked(message.MessageText),
                                              .TimeReceived = message.ReceivedTime,
                                              .Language = message.Language,
                                              .FromSelf = message.FromSelf,
                                              .MessageId = message.MessageId});
}

}  // namespace

bool ChatSystem::IsChatLogined() const { return ChatSession::Get().IsIn(ChannelName); }

std::string ChatSystem::NickName() const { return PlayerInfoSystem::Instance().NickName().Value(); }

void ChatSystem::OnEnable() {
    // The listener ends with the enabled state, but the send itself runs under Life(), so
    // disabling the object does not cut short one that is under way.
    WhileEnabled().Listen<OnRequestSendMessage>(
        [this](const OnRequestSendMessage& request) { Life().Run(SendMessage(request.Message)); });
    WhileEnabled().Listen<save_events::OnLoaded>([this] { WhileEnabled().Run(Prepare()); });
    // Disposing this entry empties _hooks, which ends the forwarding of channel events.
    WhileEnabled().Add(Subscription([this] { _hooks = {}; }));
}

Task<> ChatSystem::Prepare() {
    ClientManager& hub = ClientManager::Instance();
    if (!hub.IsInitialize()) {
        WhileEnabled().Run(hub.Initialize());
        co_await hub.WaitForInitialization();
    }
    // The end of the wait is not taken as success: the state is asked again before the service is
    // used.
    if (!hub.IsInitialize() || !hub.UgsService().IsSignedIn()) co_return;

    ChatSession& session = ChatSession::Get();
    // A session still logged in from an earlier scene skips Initialize and needs only new hooks.
    if (!session.IsLoggedIn() && (co_await _chatService.Initialize()).IsError()) co_return;
    _hooks = Subscription::Holding(
        session.ChannelJoined.Subscribe([](const std::string&) { TriggerEvent(OnInitialzied{}); }),
        session.ChannelMessageReceived.Subscribe(Announce));
}

Task<bool> ChatSystem::LogIn() {
    if (IsChatLogined()) co_return true;
    _loginProccess = true;
    if (!ChatSession::Get().IsLoggedIn() && (co_await _chatService.SignInChat(NickName())).IsOk()) {
        _loginTime = DateTime::Now();
    }
    // Also reached when the session was logged in already and only the channel was missing. The
    // result is that of the join alone.
    const auto joined = co_await _chatService.JoinGroupChannelSession(ChannelName, EChatCapability::TextOnly);
    _loginProccess = false;
    co_return joined.IsOk();
}

Task<> ChatSystem::SendMessage(std::string input) {
    if (IsChatLogined() && !input.empty()) (void)co_await _chatService.SendMessage(ChannelName, Masked(input));
}

Task<> ChatSystem::GetChatHistory() {
    if (!IsChatLogined()) co_return;
    const auto history = co_await _chatService.GetHistoryMessages(ChannelName, LoginTime(), MessageSize);
    if (history.IsOk()) std::ranges::for_each(history.Value(), Announce);
}

}  // namespace lf
