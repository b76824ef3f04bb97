#pragma once

#include <functional>

#include "contracts/hud_events.h"
#include "contracts/stage_events.h"
#include "engine/core/tween.h"
#include "ui/framework/screen.h"
#include "ui/hud/main/main_menu.h"

namespace lf {

class ContinuePopupView : public BaseView {
public:
    Button& GrowthButton = Find<Button>("Button_Growth");
    Button& InventoryButton = Find<Button>("Button_Inventory");
    Button& DrawingButton = Find<Button>("Button_Drawing");
    SceneObject& DrawingButtonLocker = Find("Button_Drawing/Lock");
    LocalizationTextHelper& DrawingButtonLockerText = FindText("Text_LockHint");
    Slider& TimeLeft = Find<Slider>("Slider_TimeLeft");
};

// The defeat screen. In the stage scene it offers ways to grow stronger, and however it closes, play then resumes on
// an easier stage. A dungeon shows it on request and waits for OnClosed.
class ContinuePopupPresenter : public Presenter<ContinuePopupView> {
public:
    using OnRequestShow = continue_events::OnRequestShow;
    using OnClosed = continue_events::OnClosed;

private:
    void OnInitialize() override;
    void OnRelease() override { _countdown.Cancel(); }
    void OnStageEnded(const stage_events::OnStageEnded& end);
    void OnShowRequested(const OnRequestShow& request);
    void ShowFor(float seconds, std::function<void()> onTimeUp);
    void ShowDrawingLock();
    void OnPutAway();
    Task<> ReturnToStage();
    // The three shortcuts: the growth, inventory and summon tabs.
    void OnGrowthButtonClicked();
    void OnInventoryButtonClicked();
    void OnDrawingButtonClicked();
    Task<> OpenToggle(EMainTab tab);

    Tween _countdown;
};

}  // namespace lf
