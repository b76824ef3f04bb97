#include "ui/framework/screens/base_popup_view.h"

namespace lf {
namespace {

constexpr float Rise = 100;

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
    _motion.Play({.From = 0, .To = 1, .Duration = Duration, .Ease = EEase::InOutQuad},
                 [this](float presence) { SetPresence(presence); });
    Object().Show();
    OnShowEvent.Emit();
}

void BasePopupView::Hide() {
    _motion.Complete();
    _motion.Play(
        {.From = 1, .To = 0, .Duration = Duration, .Ease = EEase::InOutQuad},
        [this](float presence) { SetPresence(presence); },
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
