#pragma once

#include <functional>
#include <string>

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"
#include "ui/hud/reward_slots.h"

namespace lf {

class StageEnterView : public BaseView {
public:
    LocalizationTextHelper& StageName = FindText("Text_Stage");
    LocalizationTextHelper& ChapterName = FindText("Text_Chapter");
    CanvasGroup& Group = Require<CanvasGroup>(*this);
};

// Names each stage as it begins.
class StageEnterPresenter : public Presenter<StageEnterView> {
    void OnInitialize() override;
    void OnRelease() override { _banner.Cancel(); }
    Task<> Announce(int stageKey);

    Task<> _banner;
};

class StageClearPopupView : public BasePopupView {
public:
    Label& Title = Find<Label>("Text_Title");
};

// A timed banner with a plain title. A request that comes while it shows is dropped, callback and all.
class StageClearPopupPresenter : public Presenter<StageClearPopupView> {
public:
    using OnRequestShowStageClearPopup = hud_events::OnRequestShowStageClearPopup;
    using OnRequestShowStageClearPopupWithCallBack = hud_events::OnRequestShowStageClearPopupWithCallBack;

private:
    void OnInitialize() override;
    Task<> Present(OnRequestShowStageClearPopupWithCallBack request);
};

class StageFirstClearPopupView : public BasePopupView {
public:
    static constexpr int SlotCount = 15;

    RewardSlots Rewards{Find<DrawingItemSlot>("Slot"), SlotCount};
};

// Shows what a stage clear has paid, then clears the field. A request that comes while it shows is dropped.
class StageFirstClearPopupPresenter : public Presenter<StageFirstClearPopupView> {
public:
    using OnRequestShowStageFirstClearPopup = hud_events::OnRequestShowStageFirstClearPopup;

private:
    void OnInitialize() override;
    Task<> Present(OnRequestShowStageFirstClearPopup request);
};

}  // namespace lf
