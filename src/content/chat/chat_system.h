#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "online/chat/chat_service.h"

namespace lf {

// The world chat: one channel for all players, with banned words masked in what is sent and in what is received.
// It signs in only when asked. The sign-in and the channel belong to the ChatSession, so they outlast this scene.
class ChatSystem : public Singleton<ChatSystem> {
public:
    static constexpr char ChannelName[] = "Channel1";
    // How many lines are replayed, and how many the popup keeps.
    static constexpr int MessageSize = 30;

    struct OnRequestSendMessage {
        std::string Message;
        std::string DisplayName;
    };
    // The player's own line reaches the screens only this way too, as the service's echo.
    struct OnReceiveMessage {
        std::string ChannelName;
        std::string SenderName;
        std::string SenderId;
        std::string MessageText;
        DateTime TimeReceived;
        std::string Language;
        bool FromSelf = false;
        std::string MessageId;
    };
    // The channel has been joined.
    struct OnInitialzied {};

    // Signed in and in the channel.
    bool IsChatLogined() const;
    bool IsLoginProccess() const { return _loginProccess; }
    std::string NickName() const;

    // Signs in and joins the channel, or does whichever of the two is still missing. True once in the channel.
    Task<bool> LogIn();
    // These two fail silently.
    Task<> SendMessage(std::string input);
    // Raises OnReceiveMessage for the channel's last lines.
    Task<> GetChatHistory();

    // The local time of the last sign-in that succeeded.
    DateTime LoginTime() const { return _loginTime; }

private:
    void OnEnable() override;
    Task<> Prepare();

    ChatService _chatService;
    Subscription _hooks;
    bool _loginProccess = false;
    DateTime _loginTime;
};

}  // namespace lf
