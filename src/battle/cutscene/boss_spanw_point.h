#pragma once

#include "contracts/cutscene_events.h"
#include "engine/scene/component.h"

namespace lf {

// Stands where bosses appear, and plays the effects of their entrance: its children "BossPortal", "BossLand" and
// "ExplosionEffect".
class BossSpanwPoint : public Component {
public:
    using OnRequestShowBossSpawnEffect = cutscene_events::OnRequestShowBossSpawnEffect;

    BossSpanwPoint();

private:
    void OnEnable() override;
    void Play(const OnRequestShowBossSpawnEffect& request);

    // By EBossSpanwEffectType.
    std::array<SceneObject*, 3> _effects;
};

}  // namespace lf
