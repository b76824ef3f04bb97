#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"
#include "foundation/lth_entry.h"
#include "ui/framework/screen.h"

namespace lf {

// A frame around one control, a hand that points at it, and a box for an instruction. Taps pass through all of it.
class HighlighterView : public BaseView {
public:
    void PointAt(const RectTransform& target, const std::optional<LthEntry>& text);
    void PointAtNothing() { _pointer.Hide(); }

private:
    void OnEnable() override;

    SceneObject& _pointer = Find("Pointer");
    RectTransform& _highlighter = Find<RectTransform>("Highlighter");
    RectTransform& _arrow = Find<RectTransform>("Arrow");
    RectTransform& _textBox = Find<RectTransform>("TextBox");
    LocalizationTextHelper& _text = FindText("TextBox/Text");
};

// Shows the player the control that a tutorial step waits for. While that control is out of reach it shows the way
// there instead: the cross of the tab that covers a finished quest, or the quest card, which opens the right screen.
class HighlighterPresenter : public Presenter<HighlighterView> {
public:
    struct OnRequestShow {
        Ref<RectTransform> Target;
        std::optional<LthEntry> Text;
    };
    struct OnRequestHide {};

    std::string_view SupportScenes() const override { return screen_scenes::Stage; }

private:
    void OnInitialize() override;
    void Show(const OnRequestShow& request);
    bool IsTabOverReward() const;
    void Point();

    OnRequestShow _request;
};

}  // namespace lf
