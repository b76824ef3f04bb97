#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/tween.h"
#include "ui/framework/screens/base_view.h"

namespace lf {

// The base of popup views: they rise and fade in, sink and fade out, and close by "Button_Close" and
// "Button_Background" where the layout has those. A popup counts as shown until its exit has ended.
class BasePopupView : public BaseView {
public:
    static constexpr float Duration = 0.25f;

    // As the entrance starts.
    Signal<> OnShowEvent;
    // When the exit has ended.
    Signal<> OnHideEvent;

    // Hides the popup and wires its buttons.
    void Initialize() override;
    // Both first finish the motion that is playing, and play in whatever state the popup is.
    void Show() override;
    void Hide() override;
    void ShowOrHide() { SetShow(!IsShow()); }

    Button* CloseButton() const { return _closeButton; }
    Button* BackgroundButton() const { return _backgroundButton; }

private:
    void SetAlpha(float alpha) { _root.SetAlpha(alpha); }
    void SetY(float y) { _rootTransform.SetAnchoredPosition(Vec2(_originalRootPos.x, y)); }

    CanvasGroup& _root = Require<CanvasGroup>(*this);
    RectTransform& _rootTransform = RectOf(*this);
    Button* _closeButton = FindOptional<Button>("Button_Close");
    Button* _backgroundButton = FindOptional<Button>("Button_Background");
    Vec2 _originalRootPos{0};
    bool _isInitialized = false;
    // Made once, from the rest position: the entrance fades in and rises, the exit fades out and sinks.
    Motion _showAlphaBuilder;
    Motion _showYBuilder;
    Motion _hideAlphaBuilder;
    Motion _hideYBuilder;
    // The fade and the rise or sink that started last.
    Tween _alphaHandle;
    Tween _yHandle;
};

}  // namespace lf
