#pragma once

#include "ui/content/events/daily_popup.h"
#include "ui/framework/screen.h"

namespace lf {

// The event hub. Its pages are views of their own, and its layout links them.
class EventPopupView : public BasePopupView {};

class EventPopupPresenter : public Presenter<EventPopupView> {
public:
    void CheckAndShowDailyPopup() { ShowOncePerDay(View(), "EventPopupLastLoginTime"); }

private:
    void OnInitialize() override {}
};

}  // namespace lf
