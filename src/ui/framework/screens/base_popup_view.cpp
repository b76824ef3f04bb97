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
    const float y0 = _originalRootPos.y;
    _showAlphaBuilder = Fade(0, 1);
    _showYBuilder = Fade(y0 - Rise, y0);
    _hideAlphaBuilder = Fade(1, 0);
    _hideYBuilder = Fade(y0, y0 - Rise);
    // Without their completion: a popup destroyed on its way out announces nothing.
    Life().Add(Subscription([this] {
        _alphaHandle.Cancel();
        _yHandle.Cancel();
    }));
}

void BasePopupView::Show() {
    // A running exit that is completed here hides the popup and announces it first.
    _alphaHandle.Complete();
    _yHandle.Complete();
    SetAlpha(0);
    SetY(_originalRootPos.y - Rise);
    Object().Show();
    _alphaHandle.Play(_showAlphaBuilder, [this](float alpha) { SetAlpha(alpha); });
    _yHandle.Play(_showYBuilder, [this](float y) { SetY(y); });
    OnShowEvent.Emit();
}

void BasePopupView::Hide() {
    _alphaHandle.Complete();
    _yHandle.Complete();
    _alphaHandle.Play(_hideAlphaBuilder, [this](float alpha) { SetAlpha(alpha); });
    _yHandle.Play(
        _hideYBuilder, [this](float y) { SetY(y); },
        [this] {
            Object().Hide();
            OnHideEvent.Emit();
        });
}

}  // namespace lf
