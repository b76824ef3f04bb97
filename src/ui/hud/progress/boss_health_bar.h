#pragma once

#include "contracts/hud_events.h"
#include "contracts/spawner_events.h"
#include "engine/core/tween.h"
#include "ui/framework/screen.h"

namespace lf {

class BossHealthBarView : public BaseView {
public:
    Slider& Hp = Find<Slider>("Slider_Hp");
};

// The boss's health, sliding to each new value. The bar goes once it has run empty, or with a stage that is lost.
class BossHealthBarPresenter : public Presenter<BossHealthBarView> {
public:
    using OnRequestShowBossHealthBar = hud_events::OnRequestShowBossHealthBar;

private:
    void OnInitialize() override;
    void OnRelease() override { _slide.Cancel(); }
    void Refill();
    void OnBossHpChanged(const spawner_events::OnBossHpChanged& health);

    bool _isSuccessBossKill = false;
    Tween _slide;
};

}  // namespace lf
