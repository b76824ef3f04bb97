#include "ui/framework/screens/base_popup_view.h"

namespace lf {
namespace {

constexpr float Rise = 100;

// On the real clock: while the game stands still, a popup would otherwise stay transparent and swallow every tap.
Motion Fade(float from, float to) {
    return {
        .From = from, .To = to, .Duration = BasePopupView::Duration, .Ease = EEase::InOutQuad, .Clock = EClock::Real};
}

}  // namespace

void BasePopupView::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    Object().Hide();
    _originalRootPos = _rootTransform.AnchoredPosition();
    for (Button* button : {_closeButton, _backgroundButton}) {
        if (!button) continue;
        Life().Observe(button->Clicked, [this] { ShowOrHide(); });
    }
    Life().Add(Subscription([this] { _motion.Cancel(); }));
}

void BasePopupView::Show() {
    _motion.Complete();
    _motion.Play(Fade(0, 1), [this](float presence) { SetPresence(presence); });
    Object().Show();
    OnShowEvent.Emit();
}

void BasePopupView::Hide() {
    _motion.Complete();
    _motion.Play(
        Fade(1, 0), [this](float presence) { SetPresence(presence); },
        [this] {
            Object().Hide();
            OnHideEvent.Emit();
        });
}

void BasePopupView::SetPresence(float presence) {
    _root.SetAlpha(presence);
    _rootTransform.SetAnchoredPosition(_originalRootPos - Vec2(0, Rise * (1 - presence)));
}

}  // namespace lf
