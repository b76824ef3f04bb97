/*
 * Checks shared controls, number formatting and motions, mostly on small layouts built from inline
 * text. A test drives its control with taps, holds or engine steps, then compares the end state or
 * a list of what the control reported. Those lists also show the order of reports and that none
 * comes twice. Expected motion values rest on elapsed engine time, so changing a step length means
 * working them out again.
 */
#include "growth/inventory/inventory_system.h"
#include "online/reporting/report_queue.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/controls/stepper.h"
#include "ui/framework/effects/motions.h"
#include "ui/framework/screens/rect_utils.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

using testing::ElementsAre;
using ControlsTest = ScreenTest;

TEST(CommaNumberTest, GroupsTheIntegerPart) {
    // The fraction is cut off and not rounded, so 1234567.89 gives 1,234,567. The minus sign does
    // not count as a digit, so -100 gets no comma.
    const std::pair<BigWrapper, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567.89, "1,234,567"}, {-100, "-100"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToCommaNumber(value), text);
}

TEST(DisplayUtilsTest, MapsEnumerationsToTheEndsOfTheirRanges) {
    EXPECT_EQ(StatTypeUtils::ToLocalizationKey(EStats::Superx2CriDmg), 11030);
    EXPECT_EQ(StatTypeUtils::ToStatNameLocalizationKey(EStats::CriPer), 1025);
    EXPECT_EQ(StatTypeUtils::ToLocalizationKey(EStats::BuffGoldPer), common_texts::Value);
    EXPECT_EQ(DrawingUtils::GetLocalizationID(EDrawingItemTypes::Pet, EDrawingCountType::Gacha_300), 10290);
    EXPECT_EQ(GradeUtils::ToLocalizationKey(EGrade::Transcendence), 11101);
    EXPECT_THROW(GradeUtils::GetColor(EGrade::None), std::out_of_range);
}

TEST_F(ControlsTest, SliderKeepsAValueBeyondItsFirstRange) {
    auto& bar = Require<Slider>(LoadQml("Exp", "Bar {}"));
    Reactive<BigWrapper> value(50), max(200);
    const Subscription binding = SubscribeToSlider(bar, &value, nullptr, &max);
    EXPECT_EQ(bar.Value(), 50);

    // The value passes the old maximum of 200 before the maximum grows to 400. The bar must end at
    // 300, so the binding has to apply the value again when the maximum changes, or the bar would
    // stay at its clamped 200.
    value.Set(300);
    max.Set(400);
    EXPECT_EQ(bar.Value(), 300);
}

TEST_F(ControlsTest, LongPressRepeatsFromEightTenthsOn) {
    auto& button = Require<Button>(LoadQml("Step", "ActionButton {}"));
    int pulses = 0;
    scope.Add(OnLongPressAsObservable(button, 100, [&] { ++pulses; }));

    // A short hold gives one pulse, for the click at its release. A hold of 1.05 seconds adds
    // repeats at 0.8, 0.9 and 1.0, which makes 4. The second stepped after the release shows that
    // the repeats stop with it.
    for (const auto& [seconds, expected] : {std::pair{0.0, 1}, {0.75, 1}, {1.05, 4}}) {
        Hold(button, seconds);
        engine.StepFor(1);
        EXPECT_EQ(std::exchange(pulses, 0), expected) << seconds;
    }

    // Hidden at 0.85 seconds, the button has given only its pulse at 0.8. The release finds it
    // hidden and adds no click, so the count is 1 although the hold goes on to 2 seconds.
    scope.Run(After(0.85, [&] { button.Object().Hide(); }));
    Hold(button, 2);
    EXPECT_EQ(std::exchange(pulses, 0), 1);

    button.Object().Show();
    button.SetInteractable(false);
    Hold(button, 1);
    EXPECT_EQ(pulses, 0);
}

TEST_F(ControlsTest, APressDoesNotOutlastTheHidingOfItsButton) {
    auto& button = Require<Button>(LoadQml("Answer", "ActionButton {}"));
    // The check is in the handler itself: the test passes when no click arrives.
    scope.Observe(button.Clicked, [] { ADD_FAILURE() << "The press was meant for what the button said before"; });
    // The button is hidden and shown within one callback, so it is visible again when the press
    // ends. Looking only at its visibility on release would let the click through; the hiding
    // itself has to cancel the press.
    scope.Run(After(0.1, [&] {
        button.Object().Hide();
        button.Object().Show();
    }));
    Hold(button, 0.2);
}

TEST_F(ControlsTest, AnchorCornersPlaceAndStretchAnElement) {
    using namespace SceneObjectUtils;
    auto& bar = LoadQml("Bar", "Item { width: 400; height: 100; Item { objectName: 'Mark'; width: 20; height: 20 } }");
    RectTransform& mark = RectOf(Element(bar, "Mark"));
    // The last check compares the upper y bounds of mark and bar, which must still meet after the
    // horizontal anchors have changed.
    const auto expectSpan = [&](float left, float right) {
        EXPECT_NEAR(mark.WorldRect().Min.x, left, 0.01);
        EXPECT_NEAR(mark.WorldRect().Max.x, right, 0.01);
        EXPECT_NEAR(mark.WorldRect().Max.y, RectOf(bar).WorldRect().Max.y, 0.01);
    };
    // Both anchors at half of the bar's 400 stand at 200, and the mark's width of 20 spreads 10 to
    // each side: 190 to 210.
    SetAnchorsMinX(mark, 0.5f);
    SetAnchorsMaxX(mark, 0.5f);
    expectSpan(190, 210);
    // Only the right anchor moves, to 0.75 of 400, which is 300. The right edge keeps its distance
    // of 10 from it and comes to 310, while the left edge stays at 190, so the mark is stretched
    // and not moved.
    SetAnchorsMaxX(mark, 0.75f);
    expectSpan(190, 310);
}

TEST_F(ControlsTest, PollsReportChangesOnly) {
    auto& root = LoadQml("Polled", R"(Item { Bar { objectName: 'Bar' }
        Body { objectName: 'Watched'; text: 'first'; Attach { type: 'TestTextLogger' } } })");
    auto& bar = Element<Slider>(root, "Bar");
    std::vector<std::string> lines;
    scope.Add(Log::Subscribe([&](ELogLevel, std::string_view line) { lines.emplace_back(line); }));
    scope.Run(OnValueChangedToMax(bar, 0.5, [&] { lines.emplace_back("full"); }));

    // Each value is held for a second so that a poll can see it. The repeated 1 reports nothing,
    // and the 0 between makes the last 1 a new arrival at the maximum: two reports from five
    // values.
    for (const float value : {0.f, 1.f, 1.f, 0.f, 1.f}) {
        bar.SetValue(value * bar.MaxValue());
        engine.StepFor(1);
    }
    // The text the label started with is not in the expected lines; only the change to the second
    // one is logged.
    Element<Label>(root, "Watched").SetText("second");
    engine.StepFor(2);
    EXPECT_THAT(lines, ElementsAre("full", "full", "second"));
}

TEST_F(ControlsTest, TrackersReportEachEntry) {
    ReportQueue::Get().StartCollecting(EReportKind::Analytics);
    auto& menu = LoadQml("Tracked", R"(Column {
        ActionButton { objectName: 'Mail'; Attach { type: 'TrackButtonEvent' } }
        Switch { objectName: 'Bag'; Attach { type: 'TrackToggleEvent' } Link { shows: 'Rings' } }
        Item { objectName: 'Rings'; visible: false; Attach { type: 'TrackContentsEvent' } } })");
    engine.Step();
    std::vector<std::string> entered;
    scope.Observe(ReportQueue::Get().OnReported, [&](EReportKind, const Report& report) {
        entered.push_back(std::get<std::string>(report.Parameters.front().second));
    });

    // The switch starts off, so its three taps turn it on, off and on. Only turning it on reports,
    // and the panel it shows reports before the switch does, which gives Rings and then Bag twice.
    for (const char* name : {"Mail", "Bag", "Bag", "Bag"}) Tap(Element(menu, name));
    EXPECT_THAT(entered, ElementsAre("Mail", "Rings", "Bag", "Rings", "Bag"));
}

TEST_F(ControlsTest, StepperClampsAndAnnounces) {
    auto& stepper = Require<Stepper>(LoadQml("Count", "Stepper {}"));
    std::vector<int> values;
    scope.Observe(stepper.OnValueChanged, [&](int value) { values.push_back(value); });

    // The start value 5 is clamped to the maximum and announced as 3. Up stays at 3 but is still
    // announced, Down gives 2 and Min gives 1. A minimum of 0 leaves the 1 alone and announces
    // nothing, a minimum of 2 lifts it to 2, and the reset returns to 3.
    stepper.Setup(5, 1, 3);
    Tap(stepper.Find("Button_Up"));
    Tap(stepper.Find("Button_Down"));
    Tap(stepper.Find("Button_Min"));
    stepper.SetMin(0);
    stepper.SetMin(2);
    stepper.ResetValue();
    EXPECT_THAT(values, ElementsAre(3, 3, 2, 1, 2, 3));
    EXPECT_EQ(stepper.Find<Label>("Text_Value").Text(), "3");
}

TEST_F(ControlsTest, ToggleGroupReportsAChangeOnce) {
    auto& group = Require<BetterToggleGroup>(LoadQml("Amounts", R"(TabStrip { width: 600; allowSwitchOff: true
        TabButton { objectName: 'x1'; isOn: true } TabButton { objectName: 'x10' } TabButton { objectName: 'x100' } })"));
    engine.Step();
    std::vector<std::string> reports;
    scope.Observe(group.OnToggleChanged, [&](Toggle* on) { reports.push_back(on ? on->Object().Name() : "none"); });

    // The first tap moves the choice from x1 to x10, one report though two toggles change. The
    // second tap switches x10 off, which allowSwitchOff permits, and reports none.
    for (const char* name : {"x10", "x10"}) {
        Tap(Element(group, name));
        engine.Step();
    }
    // Both changes fall between two steps, so only the toggle that is on in the end, x100, is
    // reported.
    Element<Toggle>(group, "x1").SetIsOn(true);
    Element<Toggle>(group, "x100").SetIsOn(true);
    engine.StepFor(0.1);
    EXPECT_THAT(reports, ElementsAre("x10", "none", "x100"));
    EXPECT_EQ(group.CurrentIndex(), 2);
}

TEST_F(ControlsTest, CostButtonFollowsOnlyItsLatestPrice) {
    auto& inventory = CreateSystem<InventorySystem>();
    auto& button = Require<CostButton>(LoadQml("Price", "CostButton {}"));
    const auto add = [&](int key, int count) { inventory.GetItem(key).Add(count); };
    // The second setup has to drop the first subscription. Otherwise the diamonds added later
    // would rewrite the text with a count out of 7.
    button.SetupAndObserveCost(item_keys::Diamond, 7);
    button.SetupAndObserveCost(item_keys::Gold, 50);

    add(item_keys::Gold, 49);
    EXPECT_EQ(button.CostText().Text(), "<color=#E70000>49</color>/50");
    add(item_keys::Gold, 1);
    add(item_keys::Diamond, 3);
    EXPECT_EQ(button.CostText().Text(), "50/50");
    // A button that cannot be used shows a dash in place of its price, even when the price can be
    // paid.
    button.SetInteractable(false);
    EXPECT_EQ(button.CostText().Text(), "-");
}

TEST_F(ControlsTest, WaitForButtonsGivesTheOneClicked) {
    auto& row = LoadQml("Buttons", "Row { ActionButton {} ActionButton {} ActionButton {} }");
    const auto buttons = row.GetComponentsInChildren<Button>();
    Task<int> wait = TaskUtils::WaitForButtons(buttons);
    Tap(*buttons[1]);
    engine.Step();
    ASSERT_TRUE(wait.IsDone());
    // The result is the button's index in the list passed in, counted from zero, so the second
    // button gives 1.
    EXPECT_EQ(wait.Result(), 1);
}

TEST_F(ControlsTest, FiniteMotionJumpsToItsEndWhenHiddenAndReplaysFromItsStart) {
    auto& box = LoadQml("Riser", R"(Item { Attach { type: 'MotionRectTransform'
        property bool isStartOnEnable: true; property string ease: 'Linear'; property int loops: 2
        property string loopType: 'Incremental'; property var position: ({target: [0, 50], isRelative: true}) } })");
    engine.StepFor(1);
    // Halfway through a linear rise of 50 after one second, so one loop takes two seconds.
    EXPECT_NEAR(RectOf(box).AnchoredPosition().y, 25, 1);
    box.Hide();
    // Hiding does not leave the motion where it was: it jumps to the end of both loops, and as
    // each loop adds 50 to the last, that is 100.
    EXPECT_EQ(RectOf(box).AnchoredPosition().y, 100);
    box.Show();
    EXPECT_EQ(RectOf(box).AnchoredPosition().y, 0);
}

TEST_F(ControlsTest, AnImageFadesAloneWhenAskedThoughItsLayoutGivesAColourAndAMoveKeepsItsEnds) {
    auto& root = LoadQml("Picked", R"(Item {
        Image { objectName: 'Faded'; Attach { type: 'MotionImage'; property string targetType: 'Alpha'
            property var targetColor: [1, 0, 0, 1]; property real targetAlpha: 0.25; property string ease: 'Linear' } }
        Item { objectName: 'Riser'; Attach { type: 'MotionRectTransform'; property string ease: 'Linear'
            property var position: ({target: [0, 50], isRelative: true}) } } })");
    const auto motions = root.GetComponentsInChildren<MotionAnimation>();
    for (MotionAnimation* motion : motions) motion->Play();
    engine.StepFor(3);
    const Image& faded = Element<Image>(root, "Faded");
    EXPECT_NEAR(faded.Alpha(), 0.25, 0.01);
    // The layout's target colour has no green, so a tint applied along with the alpha would pull
    // this below 1.
    EXPECT_EQ(faded.Tint().g, 1) << "The colour stays";

    RectTransform& riser = RectOf(Element(root, "Riser"));
    EXPECT_EQ(riser.AnchoredPosition().y, 50);
    // Moves the element away between plays. The second play must still run from 0 to 50, not from
    // 400 to 450.
    riser.SetAnchoredPosition(Vec2(0, 400));
    for (MotionAnimation* motion : motions) motion->Play();
    engine.StepFor(1);
    EXPECT_NEAR(riser.AnchoredPosition().y, 25, 1) << "It rises from where it was made, on every play";
    // One second into a motion of two. Had this call started it again, 1.1 seconds more would
    // bring it only to about 27; going on, it passes its end and stands at 50.
    motions.back()->Play();
    EXPECT_TRUE(motions.back()->IsActive());
    engine.StepFor(1.1);
    EXPECT_EQ(riser.AnchoredPosition().y, 50) << "A play while it runs does not start it again";
}

TEST_F(ControlsTest, MotionsWriteTheirPropertiesAndAnnounceTheirEnd) {
    auto& root = LoadQml("Moving", R"(Item {
        CanvasGroup { objectName: 'Group'; Attach { type: 'MotionCanvasGroup'; property string ease: 'Linear'
            property real startAlpha: 1; property real targetAlpha: 0; property int loops: -1 } }
        Image { objectName: 'Tinted'; Attach { type: 'MotionImage'; property var targetColor: [1, 0, 0, 1] } }
        Image { objectName: 'Faded'; Attach { type: 'MotionImage'; property real targetAlpha: 0.25 } }
        Item { objectName: 'Turned'; Attach { type: 'MotionTransform'
            property var rotation: ({target: [0, 0, 90]}); property var scale: ({target: [2, 2, 1]}) } } })");
    int ends = 0;
    for (MotionAnimation* motion : root.GetComponentsInChildren<MotionAnimation>()) {
        motion->WithOnEnd([&] { ++ends; });
        motion->Play();
    }
    engine.StepFor(3);
    EXPECT_EQ(Element<Image>(root, "Tinted").Tint(), Colors::Red);
    EXPECT_NEAR(Element<Image>(root, "Faded").Alpha(), 0.25, 0.01);
    EXPECT_EQ(RectOf(Element(root, "Turned")).Rotation(), 90);
    EXPECT_EQ(RectOf(Element(root, "Turned")).Scale(), Vec2(2, 2));
    // Four motions run, but the group's loops without end and so has not announced one.
    EXPECT_EQ(ends, 3);

    // After three seconds the endless fade, two seconds a loop, is halfway through its second
    // loop, hence alpha 0.5. Hiding stops it there without a jump to its target, and still
    // announces its end, the fourth.
    root.Hide();
    EXPECT_NEAR(Element<CanvasGroup>(root, "Group").Alpha(), 0.5, 0.02) << "An endless motion stops where it is";
    EXPECT_EQ(ends, 4);
}

}  // namespace
}  // namespace lf
