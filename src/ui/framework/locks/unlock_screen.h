#pragma once

#include <deque>

#include "engine/canvas/canvas_group.h"
#include "ui/framework/screens/presenter.h"

namespace lf {

// The banner that names a content that has just opened.
class UnlockScreenView : public BaseView {
public:
    // Ends when the banner has gone again.
    Task<> RunShowing(LthEntry title);

private:
    CanvasGroup& _canvasGroup = Find<CanvasGroup>("Root");
    LocalizationTextHelper& _title = FindText("Title");
};

// Announces opened contents one after another, and holds them back while the screen saves power.
class UnlockScreenPresenter : public Presenter<UnlockScreenView> {
public:
    std::string_view SupportScenes() const override { return "Prototype, Dungeon*"; }

private:
    void OnInitialize() override;
    Task<> RunDequeue();

    // The text keys of the contents' names. The first is being announced.
    std::deque<int> _unlockQueue;
    // Whether RunDequeue is going through the queue.
    bool _isRun = false;
};

}  // namespace lf
