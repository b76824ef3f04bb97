#pragma once

#include "content/chat/chat_system.h"
#include "ui/framework/screen.h"

namespace lf {

// The chat line of the main screen: a hint, then the sign-in label, then always the latest line.
class ShortChatView : public BaseView {
public:
    Button& ShortChatButton = Find<Button>("Button_Chat");
    SceneObject& GuideText = Find("Text_Guide");
    SceneObject& GuideLoading = Find("Text_Loading");

    void ShowLine(const ChatSystem::OnReceiveMessage& line);

private:
    SceneObject& _line = Find("Line");
    Label& _textUserID = Find<Label>("Text_UserID");
    Label& _textChat = Find<Label>("Text_Chat");
};

// The way into the chat: a tap signs in, if need be, and opens the popup.
class ShortChatPresenter : public Presenter<ShortChatView> {
    void OnInitialize() override;
    Task<> StartChatting();
};

}  // namespace lf
