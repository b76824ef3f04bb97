/*
 * Runs the chat line of the main screen. Arriving messages replace the hint with the latest line,
 * and a tap signs in when necessary before it asks the chat popup to open. The history is
 * requested only after the presenters are initialized.
 */
#include "ui/content/social/short_chat.h"

#include "contracts/presenter_events.h"
#include "ui/content/social/chat_popup.h"

namespace lf {

void ShortChatView::ShowLine(const ChatSystem::OnReceiveMessage& line) {
    GuideText.Hide();
    GuideLoading.Hide();
    _line.Show();
    _textUserID.SetText("[" + line.SenderName + "]");
    _textChat.SetText(line.MessageText);
}

void ShortChatPresenter::OnInitialize() {
    Listen<ChatSystem::OnReceiveMessage>([this](const ChatSystem::OnReceiveMessage& line) { View().ShowLine(line); });
    OnClick(View().ShortChatButton, [this] { Run(StartChatting()); });
    // By then the popup listens too.
    Listen<presenter_events::OnAfterPresenterInitialized>([this] { Run(ChatSystem::Instance().GetChatHistory()); });
}

Task<> ShortChatPresenter::StartChatting() {
    ChatSystem& chat = ChatSystem::Instance();
    // A tap during a running sign-in is dropped, so a second one isn't started.
    if (chat.IsLoginProccess()) co_return;
    if (!chat.IsChatLogined()) {
        View().GuideText.Hide();
        View().GuideLoading.Show();
        // A failed sign-in ends here, so the popup is not opened.
        if (!co_await chat.LogIn()) co_return;
        View().GuideLoading.Hide();
    }
    TriggerEvent(ChatPopupPresenter::OnRequestOpenChatPopup{});
}

}  // namespace lf
