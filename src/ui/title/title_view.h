#pragma once

#include "engine/scene/component.h"
#include "online/client_manager.h"

namespace lf {

class Button;
class IntroView;
class Label;
class NicknameInputter;
class PrivacyPolicyPopup;

// Runs the title scene as one chain of tasks: starts the online services, signs the player in, checks the version,
// sets up a new player, waits for a touch, plays the intro once and loads the stage scene. A step that gives false has
// left a dialog on the screen whose button ends the game.
class TitleView final : public Component {
public:
    TitleView();

private:
    enum class ENaming { AlreadyNamed = 1, NamedNow = 0, Stopped = -1 };

    void Awake() override;
    void Start() override { Life().Run(StartAsync()); }

    Task<> StartAsync();
    Task<> HandlingLoginResponse(ELoginResult result);
    Task<> Login(ELoginType type);
    void OfferSignInAfter(ELoginResult failure);

    Task<> ProcessAfterLogin(ELoginType type);
    Task<bool> IsUpToDate();
    Task<bool> LinkAccount();
    Task<ENaming> SetNickName(ELoginType type);
    Task<bool> SetPushNotification(bool isFirstUser);
    Task<> WaitForAnyTouch();
    Task<> ChangeSceneWithIntro();

    void ShowStatus(int textKey);
    void ShowAllButtons();
    void HideAllButtons();

    Button& _googleLoginButton;
    Button& _guestLoginButton;
    Label& _statusText;
    SceneObject& _touchToStart;
    NicknameInputter& _nicknameInputter;
    PrivacyPolicyPopup& _privacyPolicyPopup;
    IntroView& _introView;
};

}  // namespace lf
