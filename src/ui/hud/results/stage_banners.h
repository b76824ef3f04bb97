#pragma once

#include <functional>
#include <string>

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/growth/slots/drawing_item_slot.h"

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
    // Only the template of the pool's slots.
    DrawingItemSlot& _originalSlot = Find<DrawingItemSlot>("Slot");

public:
    static constexpr int SlotCount = 15;

    ElementPool<DrawingItemSlot> SlotPool{_originalSlot};
};

// Shows what a stage clear has paid, then clears the field. A request that comes while it shows is dropped. The slots
// are filled from the first, and all put away once the popup is out of sight.
class StageFirstClearPopupPresenter : public Presenter<StageFirstClearPopupView> {
public:
    using OnRequestShowStageFirstClearPopup = hud_events::OnRequestShowStageFirstClearPopup;

    // Hides every slot in use, and starts again from the first.
    void Clear();
    // Starts again from the first, and leaves the slots as they are.
    void Reset() { _pivot = 0; }
    // The next free slot.
    DrawingItemSlot& GetSlot() const { return View().SlotPool.GetOrMake(_pivot); }
    void Next() { ++_pivot; }

private:
    void OnInitialize() override;
    Task<> Present(OnRequestShowStageFirstClearPopup request);

    int _pivot = 0;
};

}  // namespace lf
