#pragma once

#include "app/systems/preloadable_system.h"
#include "contracts/cutscene_events.h"
#include "engine/camera/camera_noise_shaker.h"
#include "engine/scene/singleton.h"

namespace lf {

class TimelinePlayer;

// Stages the entrance of a boss, one at a time: a request that comes during an entrance is dropped.
class CutsceneSystem : public Singleton<CutsceneSystem>, public IPreloadableSystem {
public:
    using OnRequestCutsceneStart = cutscene_events::OnRequestCutsceneStart;
    using OnCutsceneStarted = cutscene_events::OnCutsceneStarted;
    using OnCutsceneCompleted = cutscene_events::OnCutsceneCompleted;

    bool IsPlaying() const { return _isPlaying; }
    // False in a scene without the system.
    static bool IsAnyPlaying() { return HasInstance() && Instance().IsPlaying(); }
    // How the camera shakes when a boss falls from the sky.
    void SetCameraShake(float duration, float amplitude, float frequency) { _shake = {duration, amplitude, frequency}; }
    // Ends with the first camera blend that finishes after the call.
    Task<> WaitForBlendCompleted() const;

    std::vector<ReservedPreloadDetail> GetPreloadAssetNames() const override;
    void OnPreloaded(const PreloadedAssets& preloadedAssets) override;

private:
    void OnEnable() override;
    Task<> PlayEntrance(OnRequestCutsceneStart request);
    Task<> StageDungeonBoss(Vec3 spot);
    Task<> StageFallingBoss(Vec3 spot);

    Ref<TimelinePlayer> _bossCutScene;
    Ref<TimelinePlayer> _dungeonCutScene;
    CameraShakeEvent _shake;
    bool _isPlaying = false;
    int _blendCompletedCount = 0;
};

}  // namespace lf
