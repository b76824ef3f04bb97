#include "ui/content/tutorial/highlighter.h"

#include <algorithm>

#include "content/quests/main_quest_system.h"
#include "content/tutorial/tutorial_system.h"
#include "engine/canvas/inspector.h"
#include "engine/canvas/label.h"
#include "engine/core/tween.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "ui/framework/screens/backable_button_helper.h"
#include "ui/framework/screens/view_link.h"

namespace lf {
namespace {

constexpr Vec2 Screen{1080, 1920};
constexpr float ScreenMargin = 24;
constexpr float ArrowRest = 15;
constexpr float ArrowSwing = 22;
constexpr float Gap = 22;
// How often the highlighter looks whether what it frames is still in reach, or has come to rest.
constexpr double LookSeconds = 0.1;
// A target that never stands still is framed after this many looks all the same.
constexpr int MostSettlingLooks = 10;

// The hand's picture is 128 units square and points up; its fingertip lies this far from the picture's middle.
constexpr float HandSize = 128;
constexpr Vec2 FingertipFromMiddle{-18, 57};
constexpr float Slant = 0.70710678f;  // The sine and cosine of an eighth of a turn.
// The sizes that the hand may be drawn at where its full size would hide words, and what each weighs: a smaller hand
// is harder to see.
struct HandSizing {
    float Factor;
    int Weight;
};
constexpr HandSizing HandSizes[] = {{1, 0}, {0.75f, 1}, {0.6f, 2}};
// The fingertip just touches the target, and comes no nearer than this to its right end, where a card's button or
// count is.
constexpr float FingertipInside = 10;
constexpr float FingertipFromRight = 90;
constexpr float FingertipInCorner = 4;
// What the hidden things weigh: a number most, for it is what a step is about (a price, a level, a reward, an attack
// value), then a word, then a control.
constexpr int NumberWeight = 8;
constexpr int WordWeight = 2;
constexpr int ControlWeight = 1;
constexpr int OtherSideWeight = 2;
// A control as big as this is a backdrop, such as the field, not something the hand could hide.
constexpr float BackdropArea = Screen.x * Screen.y * 0.9f;

// How the hand lies for one side: its picture's middle, turn and flip, and the way it swings.
struct HandPose {
    Vec2 Middle;
    float Rotation = 0;
    Vec2 Scale{1, 1};
    Vec2 Away;
    float Size = HandSize;

    Rect Bounds() const { return {Middle - Size / 2, Middle + Size / 2}; }
    // Where it lies as it swings.
    Rect Reach() const {
        const Rect rest = Bounds();
        const Vec2 swung = Away * ArrowSwing;
        return {glm::min(rest.Min, rest.Min + swung), glm::max(rest.Max, rest.Max + swung)};
    }
    // Shrunk about the fingertip, which stays where it is.
    HandPose Shrunk(float factor, Vec2 tip) const {
        return {tip + (Middle - tip) * factor, Rotation, Scale * factor, Away, Size * factor};
    }
};

// Outside the target, touching its edge, and towards its right end: a hand over the middle of a card hid its label
// or its progress, and one over its right end the count or the price.
HandPose FullPoseFor(const Rect& area, HighlighterView::ESide side) {
    using enum HighlighterView::ESide;
    if (side == AboveLeft) {
        // Turned three eighths clockwise, the picture points down and to the right, at the target's upper left corner;
        // the fingertip turns with it.
        // The corner is the narrowest part of the target, so the fingertip only just reaches into it.
        const Vec2 tip{area.Min.x + FingertipInCorner, area.Max.y - FingertipInCorner};
        const Vec2 fingertip =
            Vec2(-FingertipFromMiddle.x + FingertipFromMiddle.y, FingertipFromMiddle.x - FingertipFromMiddle.y) * Slant;
        return {tip - fingertip, -135, {1, 1}, Vec2(-Slant, Slant)};
    }
    if (side == Left) {
        // Turned a quarter clockwise, the picture points right.
        const Vec2 tip{area.Min.x + FingertipInside, area.Center().y};
        return {tip - Vec2(FingertipFromMiddle.y, -FingertipFromMiddle.x), -90, {1, 1}, {-1, 0}};
    }
    // The whole hand stays on the screen, as long as the fingertip can stay on the target.
    const float rightmost = Screen.x - ScreenMargin - (HandSize / 2 + FingertipFromMiddle.x);
    const float leftmost = ScreenMargin + HandSize / 2 + FingertipFromMiddle.x;
    const float tipX =
        std::clamp(std::clamp(std::max(area.Center().x, area.Max.x - FingertipFromRight), leftmost, rightmost),
                   area.Min.x + FingertipInside, area.Max.x - FingertipInside);
    if (side == Above) {
        // Flipped upside down, it points down, with the fingertip mirrored about its middle.
        const Vec2 tip{tipX, area.Max.y - FingertipInside};
        return {tip - Vec2(FingertipFromMiddle.x, -FingertipFromMiddle.y), 0, {1, -1}, {0, 1}};
    }
    const Vec2 tip{tipX, area.Min.y + FingertipInside};
    return {tip - FingertipFromMiddle, 0, {1, 1}, {0, -1}};
}

// A hand that would hide words or numbers at its full size may be drawn smaller; its fingertip stays on the target.
HandPose PoseFor(const Rect& area, HighlighterView::ESide side, float factor) {
    const HandPose full = FullPoseFor(area, side);
    if (factor == 1) return full;
    // The fingertip, turned and flipped with the picture.
    const float turn = glm::radians(full.Rotation);
    const Vec2 flipped = FingertipFromMiddle * full.Scale;
    const Vec2 fingertip{flipped.x * std::cos(turn) - flipped.y * std::sin(turn),
                         flipped.x * std::sin(turn) + flipped.y * std::cos(turn)};
    return full.Shrunk(factor, full.Middle + fingertip);
}

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::max(glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min), Vec2(0));
    return size.x * size.y;
}

bool IsOnScreen(const Rect& area) {
    return area.Min.x >= 0 && area.Min.y >= 0 && area.Max.x <= Screen.x && area.Max.y <= Screen.y;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool IsBackdrop(const Rect& area) { return area.Size().x * area.Size().y >= BackdropArea; }

// The screen that an element is part of: the object just below the root.
const SceneObject& ScreenOf(const SceneObject& element) {
    const SceneObject* at = &element;
    while (at->Parent() && at->Parent()->Parent()) at = at->Parent();
    return *at;
}

// Under a screen of a higher layer that stops the finger there, such as a quest card under a tab.
bool IsCovered(const SceneObject& element, Vec2 point) {
    const PointerArea* top = Inspector::ControlAt(point);
    if (!top || IsBackdrop(RectOf(*top).WorldRect())) return false;
    const auto layerOf = [](const SceneObject& object) {
        const auto* screen = ScreenOf(object).GetComponent<RectTransform>();
        return screen ? screen->NumberProperty("z") : 0.f;
    };
    return layerOf(top->Object()) > layerOf(element);
}

constexpr int CloseWindowText = 2080200;
constexpr char TabBar[] = "MainMenuView/Toggle_Growth";
constexpr char QuestCard[] = "MainMissionView/BtnInteraction";
// The auto switch, the skills and the decks, which a player presses in the middle of a fight.
constexpr char BattleControls[] = "SkillUseDeckView";

bool IsInReach(const SceneObject& element) {
    return Inspector::IsVisible(element) && Inspector::TouchPoint(element).has_value();
}

// Where the battle controls are in reach; none while a tab or a window covers them.
std::vector<Rect> BattleControlAreas(SceneObject& from) {
    const SceneObject& bar = ViewLink::Resolve(from, BattleControls);
    std::vector<Rect> areas;
    for (const Selectable* control : Inspector::ReachableControls()) {
        if (IsWithin(control->Object(), bar)) areas.push_back(RectOf(*control).WorldRect());
    }
    return areas;
}

SceneObject* FindCloseButton() {
    for (Selectable* control : Inspector::ReachableControls()) {
        if (control->Object().GetComponent<BackableButtonHelper>()) return &control->Object();
    }
    return nullptr;
}

}  // namespace

void HighlighterView::PointAt(const RectTransform& target, const std::optional<LthEntry>& text,
                              std::vector<ESide> sides) {
    const Rect area = target.WorldRect();
    _pointer.Show();
    _highlighter.SetSize(area.Size());
    _highlighter.SetWorldPosition(area.Center());
    // A slanting hand is offered only where the corner of the target is free, as a window's close button's is.
    if (sides.empty()) sides = {ESide::Below, ESide::Left, ESide::Above};
    std::tie(_side, _handSize) = LeastCoveringSide(target, sides.front(), sides);
    PlaceHand(area, _side);

    SceneObjectUtils::SetShow(_textBox, text.has_value());
    if (!text) return;
    if (_text.Key() != text->Key()) _text.Apply(*text);
    PlaceTextBox(target);
}

std::vector<HighlighterView::Hideable> HighlighterView::HideablesNear(const RectTransform& target,
                                                                      const std::vector<Rect>& places) const {
    const auto isNear = [&](const Rect& rect) {
        return std::ranges::any_of(places, [&](const Rect& place) { return OverlapArea(place, rect) > 0; });
    };
    std::vector<Hideable> hideable{{target.WorldRect(), 0}};
    // Not the target's parts, nor what holds it, such as its card.
    const auto isOther = [&](const SceneObject& object) {
        return !IsWithin(object, target.Object()) && !IsWithin(target.Object(), object) &&
               !IsWithin(object, Object()) && Inspector::IsVisible(object);
    };
    for (const Label* label : Scenes::FindAll<Label>(false)) {
        if (!isNear(RectOf(*label).WorldRect()) || !isOther(label->Object())) continue;
        const std::string text = label->PlainText();
        const Rect drawn = label->TextRect();
        if (text.empty() || IsCovered(label->Object(), drawn.Center())) continue;
        hideable.push_back({drawn, std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; })
                                       ? NumberWeight
                                       : WordWeight});
    }
    for (const Selectable* control : Inspector::ReachableControls()) {
        const Rect rect = RectOf(*control).WorldRect();
        if (isNear(rect) && isOther(control->Object()) && !IsBackdrop(rect)) hideable.push_back({rect, ControlWeight});
    }
    return hideable;
}

// The side where the hand hides the least of the texts and controls around the target, by weight, and then by the area
// hidden. The target counts too, so that the hand stays out of it.
std::pair<HighlighterView::ESide, float> HighlighterView::LeastCoveringSide(const RectTransform& target, ESide first,
                                                                            const std::vector<ESide>& sides) const {
    const Rect area = target.WorldRect();
    std::vector<ESide> order{first};
    for (const ESide side : sides) {
        if (side != first) order.push_back(side);
    }
    struct Hand {
        ESide Side;
        float Factor;
        Rect Reach;
    };
    std::vector<Hand> hands;
    std::vector<Rect> places;
    for (const HandSizing& sizing : HandSizes) {
        for (const ESide side : order) {
            const HandPose pose = PoseFor(area, side, sizing.Factor);
            if (IsOnScreen(pose.Bounds()))
                hands.push_back({side, sizing.Factor, pose.Reach()}), places.push_back(pose.Reach());
        }
    }
    if (hands.empty()) return {first, 1};
    const std::vector<Hideable> hideable = HideablesNear(target, places);

    std::optional<Hand> best;
    std::pair<int, float> least;
    for (const Hand& hand : hands) {
        // A hand from below, at its full size, reads most plainly.
        std::pair<int, float> hidden{(hand.Side == ESide::Below ? 0 : OtherSideWeight) +
                                         std::ranges::find(HandSizes, hand.Factor, &HandSizing::Factor)->Weight,
                                     0};
        for (const auto& [rect, weight] : hideable) {
            const float overlap = OverlapArea(hand.Reach, rect);
            if (overlap > 0) hidden = {hidden.first + weight, hidden.second + overlap};
        }
        if (!best || hidden < least) best = hand, least = hidden;
    }
    return {best->Side, best->Factor};
}

void HighlighterView::PlaceHand(const Rect& area, ESide side) {
    const HandPose pose = PoseFor(area, side, _handSize);
    _arrow.SetRotation(pose.Rotation);
    _arrow.SetScale(pose.Scale);
    _handAway = pose.Away;
    _handRest = pose.Middle;
    _arrow.SetWorldPosition(_handRest);
}

// Above the target and the hand, or below both, and beside the target's middle, along one of its ends, in the
// middle of the screen or at one of its sides: where it hides
// the least of the texts and controls around, by weight and then by area, above and in the middle on a tie. A place
// on the battle controls is taken only where every place is on them.
void HighlighterView::PlaceTextBox(const RectTransform& target) {
    const Rect area = target.WorldRect();
    const Rect hand = PoseFor(area, _side, _handSize).Bounds();
    const float top = std::max(area.Max.y, hand.Max.y + ArrowSwing);
    const float bottom = std::min(area.Min.y, hand.Min.y - ArrowSwing);
    const Vec2 half = _textBox.Size() / 2.f;
    const auto onScreenX = [&](float x) {
        return std::clamp(x, ScreenMargin + half.x, Screen.x - ScreenMargin - half.x);
    };

    std::vector<Vec2> middles;
    for (const float y : {top + Gap + half.y, bottom - Gap - half.y}) {
        if (y + half.y > Screen.y - ScreenMargin || y - half.y < ScreenMargin) continue;
        for (const float x : {area.Center().x, area.Min.x + half.x, area.Max.x - half.x, Screen.x / 2, 0.f, Screen.x})
            middles.emplace_back(onScreenX(x), y);
    }
    if (middles.empty()) middles.emplace_back(onScreenX(area.Center().x), bottom - Gap - half.y);

    std::vector<Rect> places;
    for (const Vec2 middle : middles) places.push_back({middle - half, middle + half});
    const std::vector<Rect> battleControls = BattleControlAreas(Object());
    const auto isOnBattleControls = [&](const Rect& place) {
        return std::ranges::any_of(battleControls,
                                   [&](const Rect& control) { return OverlapArea(place, control) > 0; });
    };
    if (!std::ranges::all_of(places, isOnBattleControls)) std::erase_if(places, isOnBattleControls);
    const std::vector<Hideable> hideable = HideablesNear(target, places);
    std::optional<Vec2> best;
    std::pair<int, float> least;
    for (const Rect& place : places) {
        std::pair<int, float> hidden{0, 0};
        for (const auto& [rect, weight] : hideable) {
            const float overlap = OverlapArea(place, rect);
            if (overlap > 0) hidden = {hidden.first + std::max(weight, ControlWeight), hidden.second + overlap};
        }
        if (!best || hidden < least) best = place.Center(), least = hidden;
    }
    _textBox.SetWorldPosition(*best);
}

void HighlighterView::OnEnable() {
    WhileEnabled().Run(
        Animate({.From = ArrowRest,
                 .To = ArrowRest + ArrowSwing,
                 .Duration = 0.45f,
                 .Ease = EEase::InOutSine,
                 .Loops = Motion::Forever,
                 .Yoyo = true},
                [this](float height) { _arrow.SetWorldPosition(_handRest + _handAway * (height - ArrowRest)); }));
}

void HighlighterPresenter::OnInitialize() {
    Listen(&HighlighterPresenter::Show);
    Listen<OnRequestHide>([this] { View().Hide(); });
    Run(Every(LookSeconds, [this] { Point(); }));
    if (auto* tutorial = TutorialSystem::TryGetInstance()) {
        tutorial->IsWindowOpen = [] { return BackableButtonHelper::GetStackCount() > 0; };
    }
}

void HighlighterPresenter::Show(const OnRequestShow& request) {
    _request = request;
    _placedOn = nullptr;
    _settling = nullptr;
    if (Inspector::IsVisible(request.Target->Object())) Inspector::ScrollIntoView(request.Target->Object());
    View().Show();
    Point();
}

// A player who is only looking around is left in peace. A popup covers the tab bar too; a tab does not.
bool HighlighterPresenter::IsTabOverReward() const {
    return MainQuestSystem::Instance().CanNext() && IsInReach(ViewLink::Resolve(View().Object(), TabBar));
}

// Framed once: at a new request, or when the way to the target changes, and only when what is to be framed has stood
// still from one look to the next, so that a tab that slides in or a list that scrolls is framed where it comes to
// rest.
void HighlighterPresenter::Point() {
    if (!View().IsShow()) return;

    RectTransform* target = nullptr;
    std::optional<LthEntry> text;
    std::vector<HighlighterView::ESide> sides;
    if (_request.Target && IsInReach(_request.Target->Object())) {
        target = _request.Target.Get();
        text = _request.Text;
    } else if (SceneObject* close = IsTabOverReward() ? FindCloseButton() : nullptr) {
        target = &RectOf(*close);
        text = LthEntry::New(CloseWindowText);
        sides = {HighlighterView::ESide::Above, HighlighterView::ESide::AboveLeft};
    } else if (SceneObject& card = ViewLink::Resolve(View().Object(), QuestCard); IsInReach(card)) {
        target = &RectOf(card);
    }
    if (!target) {
        _placedOn = _settling = nullptr;
        return View().PointAtNothing();
    }
    if (_placedOn.Get() == target) return;

    const Rect area = target->WorldRect();
    const bool isStill = _settling.Get() == target && area.Min == _settlingArea.Min && area.Max == _settlingArea.Max;
    if (_settling.Get() != target) _settlingLooks = 0;
    if (!isStill && ++_settlingLooks < MostSettlingLooks) {
        _settling = target;
        _settlingArea = area;
        return View().PointAtNothing();
    }
    _placedOn = target;
    _settling = nullptr;
    View().PointAt(*target, text, sides);
}

}  // namespace lf
