#pragma once

#include <deque>

#include "content/chat/chat_system.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/text_field.h"
#include "ui/framework/screen.h"

namespace lf {

// One line in the chat popup. Both labels draw their text literally.
class ChatMessageRow : public Widget {
public:
    Label& TextUserID = Find<Label>("Text_UserID");
    Label& TextChat = Find<Label>("Text_Chat");
};

// The chat's last lines, the player's own in their own style, above the field to type in.
class ChatPopupView : public BasePopupView {
public:
    TextField& ChatInputField = Find<TextField>("InputField");
    Button& SendMessageButton = Find<Button>("Button_Send");

    void AddMessage(const ChatSystem::OnReceiveMessage& message);
    void ScrollToNewest() { _list.SetVerticalNormalizedPosition(0); }

private:
    bool IsAtNewest() const;

    ScrollArea& _list = Find<ScrollArea>("List");
    SceneObject& _emptyHint = Find("EmptyHint");
    ChatMessageRow& _myMessagePrefabs = Find<ChatMessageRow>("MyMessage");
    ChatMessageRow& _otherMessagePrefabs = Find<ChatMessageRow>("OtherMessage");
    std::deque<ChatMessageRow*> _messageQueue;
};

// Lists each line that arrives, also while the popup is closed, and sends what the player types.
class ChatPopupPresenter : public Presenter<ChatPopupView> {
public:
    struct OnRequestOpenChatPopup {};

private:
    void OnInitialize() override;
    void Send();
};

}  // namespace lf
