#pragma once

#include <string>

#include "contracts/scene_names.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

class CanvasGroup;
class Label;
class LocalizationTextHelper;
class Slider;

// Every change of scene goes through the loading scene, which this component runs. It brings the destination to life
// behind the loading screen and stays up until the destination's start-up calls AllowSceneActivation.
class SceneLoadingManager : public Component {
public:
    static constexpr const char* LoadingScreenSceneName = scene_names::Loading;

    static void LoadScene(std::string sceneToLoad, std::string loadingSceneName = LoadingScreenSceneName);
    static void AllowSceneActivation();
    // The scene last asked for, and so the current gameplay scene.
    static const std::string& LastLoadedSceneName();

    explicit SceneLoadingManager(const Props& props);

private:
    void Start() override;
    void Update() override;

    void ShowRandomPage();
    void StepDots();
    Task<> LoadDestination();
    void ShowCompletion();
    void HandOver(const std::string& destination);

    float _startFadeDuration;
    float _progressBarSpeed;
    float _exitFadeDuration;
    float _loadCompleteDelay;
    float _dotInterval;

    LocalizationTextHelper* _loadingText = nullptr;
    Slider* _progressBar = nullptr;
    Label* _percent = nullptr;
    float _fillTarget = 0;
    float _dotTimer = 0;
    int _pointStack = 0;
};

}  // namespace lf
