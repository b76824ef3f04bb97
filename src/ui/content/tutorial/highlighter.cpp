#include "ui/content/tutorial/highlighter.h"

#include <algorithm>

#include "content/quests/main_quest_system.h"
#include "content/tutorial/tutorial_system.h"
#include "engine/canvas/inspector.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "ui/framework/screens/backable_button_helper.h"
#include "ui/framework/screens/view_link.h"

namespace lf {
namespace {

constexpr Vec2 Screen{1080, 1920};
constexpr float ScreenMargin = 24;
constexpr float ArrowRest = 15;
constexpr float ArrowSwing = 22;
constexpr float GapAbove = 22;
constexpr float GapBelow = 130;  // leaves room for the hand
constexpr double FollowSeconds = 0.1;

constexpr int CloseWindowText = 2080200;
constexpr char TabBar[] = "MainMenuView/Toggle_Growth";
constexpr char QuestCard[] = "MainMissionView/BtnInteraction";

bool IsInReach(const SceneObject& element) {
    return Inspector::IsVisible(element) && Inspector::TouchPoint(element).has_value();
}

SceneObject* FindCloseButton() {
    for (Selectable* control : Inspector::ReachableControls()) {
        if (control->Object().GetComponent<BackableButtonHelper>()) return &control->Object();
    }
    return nullptr;
}

}  // namespace

void HighlighterView::PointAt(const RectTransform& target, const std::optional<LthEntry>& text) {
    const Rect area = target.WorldRect();
    _pointer.Show();
    _highlighter.SetSize(area.Size());
    _highlighter.SetWorldPosition(area.Center());

    SceneObjectUtils::SetShow(_textBox, text.has_value());
    if (!text) return;
    if (_text.Key() != text->Key()) _text.Apply(*text);

    const Vec2 half = _textBox.Size() / 2.f;
    const float above = area.Max.y + GapAbove + half.y;
    const float below = area.Min.y - GapBelow - half.y;
    _textBox.SetWorldPosition({std::clamp(area.Center().x, ScreenMargin + half.x, Screen.x - ScreenMargin - half.x),
                               above + half.y < Screen.y ? above : below});
}

void HighlighterView::OnEnable() {
    WhileEnabled().Run(Animate({.From = ArrowRest,
                                .To = ArrowRest + ArrowSwing,
                                .Duration = 0.45f,
                                .Ease = EEase::InOutSine,
                                .Loops = Motion::Forever,
                                .Yoyo = true},
                               [this](float height) { _arrow.SetAnchoredPosition({0, height}); }));
}

void HighlighterPresenter::OnInitialize() {
    Listen(&HighlighterPresenter::Show);
    Listen<OnRequestHide>([this] { View().Hide(); });
    Run(Every(FollowSeconds, [this] { Point(); }));
    if (auto* tutorial = TutorialSystem::TryGetInstance()) {
        tutorial->IsWindowOpen = [] { return BackableButtonHelper::GetStackCount() > 0; };
    }
}

void HighlighterPresenter::Show(const OnRequestShow& request) {
    _request = request;
    if (Inspector::IsVisible(request.Target->Object())) Inspector::ScrollIntoView(request.Target->Object());
    View().Show();
    Point();
}

// A player who is only looking around is left in peace. A popup covers the tab bar too; a tab does not.
bool HighlighterPresenter::IsTabOverReward() const {
    return MainQuestSystem::Instance().CanNext() && IsInReach(ViewLink::Resolve(View().Object(), TabBar));
}

void HighlighterPresenter::Point() {
    if (!View().IsShow()) return;

    if (_request.Target && IsInReach(_request.Target->Object())) {
        View().PointAt(*_request.Target, _request.Text);
    } else if (SceneObject* close = IsTabOverReward() ? FindCloseButton() : nullptr) {
        View().PointAt(RectOf(*close), LthEntry::New(CloseWindowText));
    } else if (SceneObject& card = ViewLink::Resolve(View().Object(), QuestCard); IsInReach(card)) {
        View().PointAt(RectOf(card), std::nullopt);
    } else {
        View().PointAtNothing();
    }
}

}  // namespace lf
