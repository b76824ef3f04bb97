/*
 * Carries out a change of scene in two halves. The static LoadScene notes the destination in a
 * shared Transition and opens the loading scene, where Start launches LoadDestination. That task
 * loads the destination alongside, activates it, waits for AllowSceneActivation and then unloads
 * its own scene. It steers the bar through _fillTarget while Update does the moving, so its wait
 * for the bar depends on Update running.
 */
#include "app/scenes/scene_loading_manager.h"

#include <fmt/format.h>

#include "app/localization/localization_text_helper.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/canvas/screen_fader.h"
#include "engine/canvas/slider.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/scene/scenes.h"

namespace lf {
namespace {

constexpr int FaderId = 0;
constexpr EEase FadeCurve = EEase::OutCubic;
constexpr int MostDots = 3;
constexpr float CompletionFadeSeconds = 0.1f;
constexpr float FullBarSeconds = 0.5f;

// Where the bar stands in each phase.
constexpr float Loaded = 0.5f;
constexpr float Activated = 0.6f;
constexpr float CreepPerSecond = 0.01f;
constexpr float CreepLimit = 0.9f;

// Shared through PerRun by the static calls and the component, which is how the destination
// reaches the loading scene.
struct Transition {
    std::string destination;
    bool canAllowSceneActivation = false;
};

}  // namespace

void SceneLoadingManager::LoadScene(std::string sceneToLoad, std::string loadingSceneName) {
    PerRun<Transition>().destination = std::move(sceneToLoad);
    Scenes::Load(std::move(loadingSceneName));
}

void SceneLoadingManager::AllowSceneActivation() { PerRun<Transition>().canAllowSceneActivation = true; }

const std::string& SceneLoadingManager::LastLoadedSceneName() { return PerRun<Transition>().destination; }

SceneLoadingManager::SceneLoadingManager(const Props& props)
    : _startFadeDuration(props.value("startFadeDuration", 0.2f)),
      _progressBarSpeed(props.value("progressBarSpeed", 1.0f)),
      _exitFadeDuration(props.value("exitFadeDuration", 0.2f)),
      _loadCompleteDelay(props.value("loadCompleteDelay", 0.5f)),
      _dotInterval(props.value("dotInterval", 1.0f)) {}

void SceneLoadingManager::Start() {
    _loadingText = &Object().Require<LocalizationTextHelper>("LoadingText");
    _loadingText->SetFormat("");
    _percent = &Object().Require<Label>("Percent");
    _progressBar = &Object().Require<Slider>("LoadingProgressBar");
    ShowRandomPage();
    // With no destination noted, the loading screen just stays up.
    if (!LastLoadedSceneName().empty()) Life().Run(LoadDestination());
}

void SceneLoadingManager::Update() {
    Time::SetTimeScale(1);
    if (!_progressBar) return;
    const float shown = _progressBar->Value();
    // The target is never taken below what is shown, so the bar does not run backwards. At speed
    // 1, a frame of 0.02 s moves it from 0.30 to at most 0.32.
    _progressBar->SetValue(
        MoveTowards(shown, std::max(_fillTarget, shown), _progressBarSpeed * Time::DeltaTime(EClock::Real)));
    // The cast drops the fraction, so 100% appears only once the bar is full.
    _percent->SetText(fmt::format("{}%", static_cast<int>(_progressBar->Value() * 100)));
    StepDots();
}

void SceneLoadingManager::ShowRandomPage() {
    const SceneObject& pages = Object().Require("LoadingPage/Content");
    const int shown = Random::Cosmetic().Range(0, pages.ChildCount());
    for (int i = 0; i < pages.ChildCount(); ++i) pages.Child(i).SetActive(i == shown);
}

void SceneLoadingManager::StepDots() {
    _dotTimer += Time::DeltaTime(EClock::Real);
    if (_dotTimer < _dotInterval) return;
    _dotTimer = 0;
    // Counts 0, 1, 2, 3 and then 0 again, so the dots vanish for one interval in each round.
    _pointStack = (_pointStack + 1) % (MostDots + 1);
    _loadingText->SetFormat(std::string(_pointStack, '.'));
}

// Waits in real time throughout, since a lost connection may stop the game clock at any moment.
Task<> SceneLoadingManager::LoadDestination() {
    auto& transition = PerRun<Transition>();
    // A permission left from an earlier change of scene would end the wait below at once.
    transition.canAllowSceneActivation = false;
    _progressBar->SetValue(0);
    co_await NextFrame();

    ScreenFader::FadeOut(FaderId, _startFadeDuration, FadeCurve);
    co_await DelayReal(_startFadeDuration);

    // Copied, because another LoadScene during the waits below would overwrite the shared string.
    const std::string destination = transition.destination;
    const auto load = Scenes::LoadAdditive(destination, false);
    // Activation was refused in the call above, so the load stops at this progress until
    // AllowActivation is set.
    co_await WaitUntil([&] { return load->Progress >= SceneLoad::WaitingForActivation; });
    _fillTarget = Loaded;
    // Lets the bar catch up with a fast load; at speed 1 it takes about half a second from empty.
    co_await WaitUntil([this] { return _progressBar->Value() >= Loaded; });

    _fillTarget = Activated;
    ShowCompletion();
    co_await DelayReal(_loadCompleteDelay);

    load->AllowActivation = true;
    while (!transition.canAllowSceneActivation) {
        // From 0.6 the bar creeps to 0.9 in about 30 seconds and then holds there, however long
        // the start-up takes.
        _fillTarget = std::min(_fillTarget + CreepPerSecond * Time::DeltaTime(EClock::Real), CreepLimit);
        co_await NextFrame();
    }

    // Must come before the unload at the end, which would take the objects still in this scene
    // with it.
    HandOver(destination);
    _fillTarget = 1;
    co_await DelayReal(FullBarSeconds);
    ScreenFader::FadeIn(FaderId, _exitFadeDuration, FadeCurve);
    co_await DelayReal(_exitFadeDuration);

    Log::Info("Unloading " + Object().SceneName());
    Scenes::Unload(Object().SceneName());
}

void SceneLoadingManager::ShowCompletion() {
    // Both fades start from the present alpha and run side by side; the caller's delay does not
    // wait for them.
    for (const auto& [name, alpha] : {std::pair{"LoadingAnimation", 0.0f}, {"LoadingCompleteAnimation", 1.0f}}) {
        auto& group = Object().Require<CanvasGroup>(name);
        Life().Run(
            Animate({.From = group.Alpha(), .To = alpha, .Duration = CompletionFadeSeconds, .Clock = EClock::Real},
                    [&group](float value) { group.SetAlpha(value); }));
    }
}

// The start-up has made its systems and pools in this scene, the active one. From here on new objects belong to the
// destination too, or they would vanish with the loading screen.
void SceneLoadingManager::HandOver(const std::string& destination) {
    for (SceneObject* root : Scenes::RootsOf(Object().SceneName())) {
        // This object stays behind, so that it goes when the loading scene is unloaded.
        if (root != &Object()) Scenes::MoveToScene(*root, destination);
    }
    Scenes::SetActive(destination);
}

}  // namespace lf
