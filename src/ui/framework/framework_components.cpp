/*
 * Enters the shared widgets and overlay presenters in the component registry through a single
 * call. Parts that sit on scene objects go through registry.Add, and presenters go through
 * RegisterScreens, which receives the same registry. RedDotDisplayer does not appear, as its
 * constructors are protected and it serves as the base of RedDotElement.
 */
#include "ui/framework/framework_components.h"

#include "ui/framework/controls/better_button.h"
#include "ui/framework/controls/better_toggle_group.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/controls/stepper.h"
#include "ui/framework/effects/content_tracking.h"
#include "ui/framework/effects/hider_by_scene.h"
#include "ui/framework/effects/motions.h"
#include "ui/framework/effects/selectable_sound_requester.h"
#include "ui/framework/effects/test_text_logger.h"
#include "ui/framework/effects/touch_effect.h"
#include "ui/framework/locks/content_lock_element.h"
#include "ui/framework/locks/unlock_screen.h"
#include "ui/framework/overlays/ad_card.h"
#include "ui/framework/overlays/inputter_popup.h"
#include "ui/framework/overlays/system_message.h"
#include "ui/framework/overlays/wait_covers.h"
#include "ui/framework/overlays/window_ok_no.h"
#include "ui/framework/red_dots/red_dot_element.h"
#include "ui/framework/screens/queryable_view.h"
#include "ui/framework/screens/view_link.h"

namespace lf {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<LocalizationTextHelper, QueryableElement, ViewLink, BackableButtonHelper>();
    registry.Add<BetterButton, BetterToggleGroup, CostButton, Stepper>();
    registry.Add<MotionCanvasGroup, MotionImage, MotionRectTransform, MotionTransform>();
    registry.Add<SelectableSoundRequester, TouchEffect, HiderByScence, TestTextLogger>();
    registry.Add<TrackToggleEvent, TrackButtonEvent, TrackContentsEvent>();
    // SystemMessageSlot is listed by itself because SystemMessageView looks up its four slots as
    // components of that type.
    registry.Add<RedDotElement, ContentLockElement, SystemMessageSlot>();
    // These are the presenters; the widgets that their views look up, such as BackableButtonHelper
    // for the dialog, are entered above.
    RegisterScreens<AdCardPresenter, WindowOkNoPresenter, InputterPopupPresenter, SystemMessagePresenter,
                    NetworkWaitPresenter, LoadingRectPresenter, UnlockScreenPresenter>(registry);
}

}  // namespace lf
