#pragma once

#include <vector>

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"

namespace lf {

class BossWarningView : public BaseView {
public:
    // Fades in, scrolls its two bands for the duration, and fades out in a sixth of it.
    Task<> ShowEffect(float duration);

private:
    CanvasGroup& _canvasGroup = Require<CanvasGroup>(*this);
    RectTransform& _topBand = Find<RectTransform>("TopWarning");
    RectTransform& _bottomBand = Find<RectTransform>("ButtonWarning");
};

// Announces a boss.
class BossWarningPresenter : public Presenter<BossWarningView> {
public:
    using OnRequestShowBossWarning = hud_events::OnRequestShowBossWarning;

private:
    void OnInitialize() override;
    void OnRelease() override { _effect.Cancel(); }

    Task<> _effect;
};

class BossCrashView : public BaseView {
public:
    // Cracks the screen a piece a frame, then fades out over the duration.
    Task<> ShowEffect(float duration);

private:
    CanvasGroup& _canvasGroup = Require<CanvasGroup>(*this);
    std::vector<Image*> _crashes = FindAll<Image>("Crashes");
};

// The impact of a boss that falls onto the field.
class BossCrashPresenter : public Presenter<BossCrashView> {
public:
    using OnRequestShowBossCrash = hud_events::OnRequestShowBossCrash;

private:
    void OnInitialize() override;
    void OnRelease() override { _effect.Cancel(); }

    Task<> _effect;
};

}  // namespace lf
