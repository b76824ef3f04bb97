#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "foundation/lth_entry.h"
#include "ui/framework/screen.h"

namespace lf {

// A frame around one control, a hand that points at it, and a box for an instruction. Taps pass through all of it.
// The hand and the box stay off the control, so that its label and its numbers can be read.
class HighlighterView : public BaseView {
public:
    // Where the hand comes from. From above, or slanting down from the upper left, suits a window's close button,
    // under which the window's values begin.
    enum class ESide { Below, Left, Above, AboveLeft };

    // The hand comes from the side, of those allowed (all but the slant when none are given), where it covers the least
    // of other texts and controls; the instruction goes where it covers the least of them, off the battle controls.
    // They stay where they are put, whatever moves under them later.
    void PointAt(const RectTransform& target, const std::optional<LthEntry>& text, std::vector<ESide> sides = {});
    void PointAtNothing() { _pointer.Hide(); }

    // Where the hand and the box lie now, in canvas units.
    Rect HandRect() const { return _arrow.WorldRect(); }
    Rect TextBoxRect() const { return _textBox.WorldRect(); }

private:
    void OnEnable() override;
    struct Hideable {
        Rect Area;
        int Weight;
    };
    // The texts and controls near any of the places, other than the target and what holds it, and the target itself.
    std::vector<Hideable> HideablesNear(const RectTransform& target, const std::vector<Rect>& places) const;
    // The side, and how big the hand is drawn: smaller where its full size would hide more.
    std::pair<ESide, float> LeastCoveringSide(const RectTransform& target, ESide first,
                                              const std::vector<ESide>& sides) const;
    void PlaceHand(const Rect& area, ESide side);
    void PlaceTextBox(const RectTransform& target);

    SceneObject& _pointer = Find("Pointer");
    RectTransform& _highlighter = Find<RectTransform>("Highlighter");
    RectTransform& _arrow = Find<RectTransform>("Arrow");
    RectTransform& _textBox = Find<RectTransform>("TextBox");
    LocalizationTextHelper& _text = FindText("TextBox/Text");
    // The hand rests with its fingertip on the target's edge and swings away from it along this.
    Vec2 _handRest;
    Vec2 _handAway{0, -1};
    ESide _side = ESide::Below;
    float _handSize = 1;
};

// Shows the player the control that a tutorial step waits for. While that control is out of reach it shows the way
// there instead: the cross of the tab that covers a finished quest, or the quest card, which opens the right screen.
// Each of these is framed once, when it has come to rest, and the frame does not follow it afterwards.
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
    // What is framed now; and what is to be framed once it stands still, with where it was at the last look.
    Ref<RectTransform> _placedOn;
    Ref<RectTransform> _settling;
    Rect _settlingArea;
    int _settlingLooks = 0;
};

}  // namespace lf
