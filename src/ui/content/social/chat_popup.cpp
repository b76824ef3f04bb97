#include "ui/content/social/chat_popup.h"

namespace lf {

void ChatPopupView::AddMessage(const ChatSystem::OnReceiveMessage& message) {
    // A player who has scrolled back to read is left there.
    const bool follows = message.FromSelf || IsAtNewest();
    if (std::ssize(_messageQueue) >= ChatSystem::MessageSize) {
        SceneObject& oldest = _messageQueue.front()->Object();
        _messageQueue.pop_front();
        oldest.Hide();
        oldest.Destroy();
    }

    ChatMessageRow& row = Clone(message.FromSelf ? _myMessagePrefabs : _otherMessagePrefabs);
    row.TextUserID.SetText(message.SenderName);
    row.TextChat.SetText(message.MessageText);
    row.Object().Show();
    _messageQueue.push_back(&row);
    _emptyHint.Hide();
    if (follows) ScrollToNewest();
}

bool ChatPopupView::IsAtNewest() const {
    constexpr float Slack = 60;
    return _list.Offset().y + _list.ViewportSize().y + Slack >= RectOf(_list.Content()).Size().y;
}

void ChatPopupPresenter::OnInitialize() {
    // A tap on the button also ends the editing; whichever comes second finds the field empty.
    OnClick(View().SendMessageButton, [this] { Send(); });
    Observe(View().ChatInputField.Submitted, [this] { Send(); });
    // Editing also ends when the back key or a change of scene takes the popup away; that line is not finished.
    Observe(View().ChatInputField.EditEnded, [this] {
        if (IsViewInSight()) Send();
    });

    Listen<ChatSystem::OnReceiveMessage>([this](const ChatSystem::OnReceiveMessage& line) { View().AddMessage(line); });
    Listen<OnRequestOpenChatPopup>([this] {
        if (!View().IsShow()) View().Show();
    });
    OnShown([this] { View().ScrollToNewest(); });
}

void ChatPopupPresenter::Send() {
    TriggerEvent(ChatSystem::OnRequestSendMessage{View().ChatInputField.Text(), ChatSystem::Instance().NickName()});
    View().ChatInputField.SetText("");
}

}  // namespace lf
