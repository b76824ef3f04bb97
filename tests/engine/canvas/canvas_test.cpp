/*
 * Loads small QML layouts into a running engine, plays pointer, touch, key and wheel input into
 * them, and checks the objects, their geometry, the events heard and the frames drawn. Load wraps
 * a snippet in a View; Swipe and Tap act as the player, and Clicks counts what a button reports.
 * Input and layout take effect when engine.Step runs a frame, so most checks come after one. World
 * coordinates have y pointing up on a screen of 1080 by 1920, on which the expected positions are
 * based.
 */
#include "engine/canvas/canvas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QQmlEngine>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/game_window.h"
#include "engine/canvas/input.h"
#include "engine/canvas/inspector.h"
#include "engine/canvas/label.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/stage.h"
#include "engine/canvas/screen_fader.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/core/log.h"
#include "engine/core/spare_time.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"

namespace lf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class CanvasTest : public testing::Test {
protected:
    // Runs one more frame so that errors raised by work still waiting are counted. A logged error
    // fails the test even if its own checks passed.
    void TearDown() override {
        engine.Step();
        EXPECT_EQ(Log::ErrorCount(), 0);
    }

    // The body lands inside the View, so a bare property such as visible belongs to the screen
    // itself. The last part of the address becomes the screen's name in paths. A second layout in
    // the same test needs another address, or it replaces the first one's text.
    SceneObject& Load(const std::string& body, const std::string& address = "test/Screen") {
        Assets::Substitute("layouts/" + address + ".qml", "import QtQuick\nimport Engine\nView {\n" + body + "\n}");
        return Layouts::Load(address);
    }

    // Moves through frames + 1 points, both ends included, with one engine frame for each. It
    // needs at least one frame, since 0 would divide zero by zero. With from equal to to it is a
    // tap.
    void Swipe(Vec2 from, Vec2 to, int frames = 1) {
        Input::PressPointer(from);
        for (int i = 0; i <= frames; ++i) {
            Input::MovePointer(Lerp(from, to, static_cast<float>(i) / frames));
            engine.Step();
        }
        Input::ReleasePointer(to);
        // Lets the release take effect before the caller checks anything.
        engine.Step();
    }

    void Tap(ElementRoot element) {
        // Taps the middle of the element, so whatever lies on top of it there gets the click
        // instead.
        const Vec2 point = RectOf(element).WorldRect().Center();
        Swipe(point, point);
    }

    // The reference returned stays valid through later calls and keeps counting until the test
    // ends.
    int& Clicks(SceneObject& screen, std::string_view path) {
        int& count = _counts.emplace_back();
        scope.Observe(Element<Button>(screen, path).Clicked, [&count] { ++count; });
        return count;
    }

    Engine engine;
    // Declared after the engine, so the subscriptions end while the engine still exists.
    Scope scope;

private:
    // A deque does not move its elements when it grows at the end, so the counters handed out and
    // captured stay where they are. A vector would move them.
    std::deque<int> _counts;
};

struct Probe : Component {
    // Looks for the child during construction, which proves that elements below exist before
    // components are made.
    explicit Probe(const Props& props) : Settings(props), SawChild(Object().FindBelow("Inner")) {}
    Props Settings;
    bool SawChild;
};

TEST_F(CanvasTest, ElementsBecomeObjectsWithTheirOwnFlagsAndComponents) {
    ComponentRegistry::Get().Add<Probe>();
    // Widget puts its content into an unnamed inner Item. The flags of Screen, Panel and Hidden
    // are all off, so each can be checked by itself.
    auto& screen = Load(R"(
        component Widget: Item { default property alias content: inside.data; Item { id: inside } }
        visible: false
        Widget { objectName: "Panel"; visible: false
            Attach { type: "Probe"; property int count: 2; property var keys: [1, "b"]; property color tint: "#80ff0000" }
            Item { objectName: "Inner" }
            Item { objectName: "Hidden"; visible: false }
        })");

    // The unnamed Item inside Widget adds no step to the path.
    EXPECT_EQ(Element(screen, "Inner").Path(), "Screen/Panel/Inner");
    EXPECT_FALSE(screen.IsActive() || Element(screen, "Panel").IsActive() || Element(screen, "Hidden").IsActive());
    EXPECT_TRUE(Element<Probe>(screen, "Panel").SawChild);
    // QML writes colours with alpha first and the settings have it last, so #80ff0000 arrives as
    // #ff000080.
    EXPECT_EQ(Element<Probe>(screen, "Panel").Settings,
              Props::parse(R"({"count": 2, "keys": [1, "b"], "tint": "#ff000080"})"));

    // Showing a parent does not touch the flags below it: Inner becomes visible with its parents,
    // while Hidden keeps its own flag.
    Element(screen, "Panel").Show();
    screen.Show();
    EXPECT_TRUE(Inspector::IsVisible(Element(screen, "Inner")));
    EXPECT_FALSE(Inspector::IsVisible(Element(screen, "Hidden")));
}

TEST_F(CanvasTest, ErrorsNameTheLayoutAndTheElement) {
    auto& screen = Load(R"(Item { objectName: "Panel" })");
    // Both parts must stand in one message. The faults are thrown and not logged, otherwise
    // TearDown would count them.
    const auto names = [](auto first, auto second) {
        return ThrowsMessage<std::exception>(AllOf(HasSubstr(first), HasSubstr(second)));
    };
    EXPECT_THAT([&] { Element(screen, "Panel/Title"); }, names("test/Screen", "Panel/Title"));
    EXPECT_THAT([&] { RectOf(screen).SetProperty("grade", 1); }, names("test/Screen", "grade"));
    EXPECT_THAT([&] { Load("Lable {}", "test/Typo"); }, names("test/Typo", "Lable"));
    EXPECT_THAT([&] { Load(R"(Attach { type: "Nobody" })", "test/Stray"); }, names("test/Stray", "Nobody"));
}

TEST_F(CanvasTest, ClonesJoinTheirColumnAlsoWhileHiddenAndLeaveItWhenDestroyed) {
    // Hidden while the rows are cloned, so the column has to place them correctly once it is
    // shown.
    auto& screen = Load(R"(visible: false
        Column { width: 300; spacing: 10
            Template { Item { objectName: "Row"; width: parent.width; height: 100
                Label { objectName: "Text"; width: parent.width }
                Item { objectName: "Mark"; visible: false }
        } } })");
    auto& first = Element(screen, "Row");
    auto& second = first.Clone();
    // A clone of a clone must work like a clone of the first row.
    auto& third = second.Clone();
    screen.Show();

    EXPECT_TRUE(Element(third, "Text").IsActive());
    // A clone takes over the flag of each child, so the hidden Mark stays hidden.
    EXPECT_FALSE(Element(third, "Mark").IsActive());
    // Two rows of 100 and two gaps of 10 lie above the third, so its top is at 1920 - 220 = 1700.
    EXPECT_EQ(RectOf(third).WorldRect().Max, Vec2(300, 1700));
    third.SetSiblingIndex(0);
    EXPECT_EQ(RectOf(third).WorldRect().Max.y, 1920);
    // The order is now third, first, second. Without the first, the second moves up to one row and
    // one gap below the top, 1920 - 110 = 1810.
    first.Destroy();
    engine.StepFor(0.1);
    EXPECT_EQ(RectOf(second).WorldRect().Max.y, 1810);
    // Destroys the screen with its clones still in place; the step lets errors from that show up
    // in TearDown.
    screen.Destroy();
    engine.Step();
}

TEST_F(CanvasTest, PositionIsAnOffsetWithYUpOnTopOfAnchors) {
    auto& box = Element<RectTransform>(
        Load(R"(Item { objectName: "Box"; width: 200; height: 100; anchors.centerIn: parent })"), "Box");
    box.SetAnchoredPosition({10, 100});
    box.SetScale({2, 1});
    // The centre is (540 + 10, 960 + 100). Scaled to 400 by 100 around it, the box begins at 550 -
    // 200 = 350 and 1060 - 50 = 1010.
    EXPECT_EQ(box.WorldRect().Min, Vec2(350, 1010));
    box.SetPivot({0, 0});
    // With the pivot in the lower left corner, that corner is what lands on the position.
    box.SetWorldPosition({5, 7});
    EXPECT_EQ(box.WorldRect().Min, Vec2(5, 7));
    // Local coordinates start at the pivot and undo the scale: (25 - 5) / 2 = 10 and 17 - 7 = 10.
    EXPECT_EQ(box.ToLocal({25, 17}), Vec2(10, 10));
}

TEST_F(CanvasTest, AClickNeedsAnUncoveredInteractableButtonUnderBothPressAndRelease) {
    auto& screen = Load(R"(Button { objectName: "Buy"; width: 200; height: 200
        Button { objectName: "Lock"; anchors.fill: parent; visible: false } })");
    const int& bought = Clicks(screen, "Buy");
    const int& refused = Clicks(screen, "Lock");
    auto& buy = Element<Button>(screen, "Buy");

    Tap(buy);
    EXPECT_EQ(bought, 1);
    // Pressed on the button but released 400 to the right of it, so this is no click.
    Swipe({100, 1800}, {600, 1800});
    // The group is switched back before the button's own flag is tested, so each refusal has a
    // single cause.
    screen.RequireComponent<CanvasGroup>().SetInteractable(false);
    Tap(buy);
    screen.RequireComponent<CanvasGroup>().SetInteractable(true);
    buy.SetInteractable(false);
    Tap(buy);
    // Lock covers Buy completely, so the tap reaches Lock and Buy hears nothing.
    Element(screen, "Lock").Show();
    Tap(buy);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, 1);
}

TEST_F(CanvasTest, LayersDecideWhatIsOnTopAndTheLatestPopupWins) {
    auto& screen = Load(R"(
        component Sheet: View { Button { anchors.fill: parent } }
        Sheet { objectName: "Dialog"; sortingLayer: View.Dialog }
        Sheet { objectName: "First"; sortingLayer: View.Popups; visible: false }
        Sheet { objectName: "Second"; sortingLayer: View.Popups }
        View { sortingLayer: View.Fader; Fader { objectName: "Cover"; faderId: 7 } })");
    // Dereferences the result, so it may be used just while some control lies at that point.
    const auto top = [] { return Inspector::ControlAt({500, 500})->Object().Path(); };

    EXPECT_EQ(top(), "Screen/Dialog/Button");
    Element(screen, "Dialog").Hide();
    EXPECT_EQ(top(), "Screen/Second/Button");
    // First is declared before Second but shown later, and within a layer the latest one shown is
    // on top.
    Element(screen, "First").Show();
    // No fader has the id 8, so Cover stays away and the popup remains on top.
    ScreenFader::FadeIn(8, 0.2f, EEase::Linear);
    engine.StepFor(0.3);
    EXPECT_EQ(top(), "Screen/First/Button");
    // The fade with the matching id must finish even with time standing still, so it cannot run on
    // scaled time.
    Time::SetTimeScale(0);
    ScreenFader::FadeIn(7, 0.2f, EEase::Linear);
    engine.StepFor(0.3);
    EXPECT_EQ(top(), "Screen/View/Cover");
    screen.Hide();
    // Nothing is left under the point once the screen is hidden, hence the direct call and not
    // top().
    EXPECT_EQ(Inspector::ControlAt({500, 500}), nullptr);
}

TEST_F(CanvasTest, DraggingFromAButtonScrollsFlingsAndDoesNotClick) {
    auto& screen = Load(R"(ScrollArea { objectName: "List"; width: 500; height: 1000
        Button { objectName: "Row"; width: 500; height: 5000 } })");
    auto& list = Element<ScrollArea>(screen, "List");
    const int& clicks = Clicks(screen, "Row");

    // Drags the content up by 400 in ten steps. The list takes the pointer over from the button,
    // which then neither clicks nor stays pressed.
    Swipe({200, 1000}, {200, 1400}, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Element<Button>(screen, "Row").IsPressed());
    EXPECT_NEAR(list.Offset().y, 420, 30);
    engine.StepFor(3);
    // Nothing touches the list during these 3 seconds, so the way from about 420 to about 1000 is
    // the fling after the release.
    EXPECT_NEAR(list.Offset().y, 1000, 100);

    // Turns the wheel far past the start of the list, where the offset stops at exactly 0.
    Input::TurnWheel({200, 1000}, 30);
    engine.StepFor(3);
    EXPECT_EQ(list.Offset().y, 0);
    screen.Hide();
    // Zero is the bottom. It is set while hidden and before the content grows, and must still mean
    // the bottom when shown: 6000 - 1000 = 5000. Fixed too early, it would be 4000.
    list.SetVerticalNormalizedPosition(0);
    RectOf(list.Content()).SetHeight(6000);
    screen.Show();
    engine.Step();
    EXPECT_EQ(list.Offset().y, 5000);
}

TEST_F(CanvasTest, AGroupKeepsOneToggleOn) {
    auto& screen = Load(R"(ToggleGroup { objectName: "Group"; Row {
        Toggle { objectName: "A"; width: 100; height: 100; isOn: true }
        Toggle { objectName: "B"; width: 100; height: 100 } } })");
    std::vector<std::string> heard;
    for (Toggle* toggle : Element<ToggleGroup>(screen, "Group").Toggles()) {
        scope.Observe(toggle->ValueChanged,
                      [&heard, toggle](bool isOn) { heard.push_back(toggle->Object().Name() + (isOn ? "+" : "-")); });
    }

    // The toggle being switched off reports before the one switched on.
    Tap(Element(screen, "B"));
    // B is already on and the group allows no empty choice, so this tap changes and reports
    // nothing.
    Tap(Element(screen, "B"));
    // Neither A nor B reports this change, so the list of what was heard does not grow.
    Element<Toggle>(screen, "A").SetIsOnWithoutNotify(true);
    Element<ToggleGroup>(screen, "Group").SetAllowSwitchOff(true);
    // With switching off allowed, a tap on the toggle that is on turns it off and adds the last
    // A-.
    Tap(Element(screen, "A"));
    EXPECT_THAT(heard, ElementsAre("A-", "B+", "A-"));
}

TEST_F(CanvasTest, ASliderFollowsThePointerOnlyWhenInteractable) {
    auto& slider = Element<Slider>(Load(R"(Slider { objectName: "S"; width: 400; height: 100; maxValue: 8 })"), "S");
    // The tap hits the middle, which would give 4, but a slider does not take input until it is
    // made interactable.
    Tap(slider);
    EXPECT_EQ(slider.Value(), 0);
    slider.SetInteractable(true);
    // Only the x position counts: 300 of 400 is three quarters of 8, so 6, although the pointer
    // has left the slider downwards.
    Swipe({100, 1880}, {300, 1000});
    EXPECT_EQ(slider.Value(), 6);
    // Lowering the maximum pulls the value of 6 down to 4.
    slider.SetMaxValue(4);
    EXPECT_EQ(slider.Value(), 4);
}

TEST_F(CanvasTest, TypingReplacesTheGamesTextAndATapIntoThePlayersOwnPlacesTheCaret) {
    auto& screen = Load(R"(
        TextField { objectName: "Name"; y: 100; width: 1000; height: 100 }
        TextField { objectName: "Given"; y: 300; width: 1000; height: 100; text: "Hero" }
        Item { objectName: "Elsewhere"; y: 600; width: 1000; height: 100 })");
    auto& name = Element<TextField>(screen, "Name");
    const Rect box = RectOf(name).WorldRect();
    // Just inside the left edge, so a tap there puts the caret before the first letter.
    const Vec2 beforeTheText{box.Min.x + 10, box.Center().y};
    const auto type = [this](std::string_view text) {
        ASSERT_TRUE(Input::TypeText(text));
        engine.Step();
    };
    // A tap outside the fields ends the editing.
    const auto leave = [&] { Tap(Element(screen, "Elsewhere")); };

    name.SetTextWithoutNotify("Traveler");
    Tap(name);
    type("Z");
    EXPECT_EQ(name.Text(), "Z") << "the first tap selects the suggestion";

    // Text set by the game is selected again by the next tap, even in a field that was edited
    // before. The second tap then drops the selection and places the caret.
    name.SetText("Traveler");
    Tap(name);
    Swipe(beforeTheText, beforeTheText);
    type("Q");
    EXPECT_EQ(name.Text(), "QTraveler") << "a later tap places the caret";

    leave();
    Swipe(beforeTheText, beforeTheText);
    type("Z");
    EXPECT_EQ(name.Text(), "ZQTraveler") << "what the player typed is never selected";

    leave();
    Tap(Element(screen, "Given"));
    type("Wick");
    EXPECT_EQ(Element<TextField>(screen, "Given").Text(), "Wick") << "nor is the layout's text kept";

    name.SetText("");
    // Text set while the field is being edited counts as the player's own. The later tap therefore
    // selects nothing and puts the caret behind it, so the s is added at the end.
    name.BeginEditing();
    name.SetTextWithoutNotify("Cut");  // as a field does that trims what is typed
    leave();
    Tap(name);
    type("s");
    EXPECT_EQ(name.Text(), "Cuts");
}

TEST_F(CanvasTest, KeysReachTheFieldBeingEditedAndAreHeardTooUntilReleased) {
    auto& screen = Load(R"(TextField { objectName: "Chat"; width: 1000; height: 100 })");
    auto& chat = Element<TextField>(screen, "Chat");
    // Delivers the event to the window at once and then runs a frame, in which Input takes notice
    // of the key.
    const auto send = [this](QEvent::Type type, Qt::Key key, const QString& text, bool isRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, text, isRepeat);
        QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
        engine.Step();
    };
    Tap(chat);
    ASSERT_TRUE(chat.IsEditing());
    // A tap must not count as a key.
    EXPECT_FALSE(Input::AnyKeyHeld());

    // An input method keeps the keys, and Qt hands what it makes of them to the window's focus object.
    QObject* editor = Stage::Current().Window().focusObject();
    ASSERT_EQ(editor, Stage::Current().Editor.data());
    // Composing is the unfinished text shown at the caret, and committed is what enters the field.
    // Returns whether Input saw a key in the frame after.
    const auto compose = [this, editor](const QString& composing, const QString& committed) {
        QInputMethodEvent event(composing, {});
        event.setCommitString(committed);
        QCoreApplication::sendEvent(editor, &event);
        engine.Step();
        return Input::AnyKeyHeld();
    };
    EXPECT_TRUE(compose("ㅎ", {})) << "a key that the input method keeps changes what it composes";
    engine.Step();
    EXPECT_FALSE(Input::AnyKeyHeld()) << "and is let go at once";
    EXPECT_TRUE(compose("하", {}));
    EXPECT_FALSE(compose("하", {})) << "nothing new composed";
    // What is being composed is not part of the field's text until it is committed.
    EXPECT_EQ(chat.Text(), "");
    EXPECT_TRUE(compose({}, "한")) << "for the frame of the commit";
    engine.Step();
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_TRUE(compose({}, "국")) << "a commit alone";
    EXPECT_EQ(chat.Text(), "한국");
    // Empties the field so that the letters typed next can be counted.
    chat.SetText("");

    send(QEvent::KeyPress, Qt::Key_A, "a");
    // An automatic repeat types the letter again, while the key still counts as held once.
    send(QEvent::KeyPress, Qt::Key_A, "a", true);
    EXPECT_EQ(chat.Text(), "aa");
    EXPECT_TRUE(Input::AnyKeyHeld());
    send(QEvent::KeyRelease, Qt::Key_A, "a", true);
    EXPECT_TRUE(Input::AnyKeyHeld()) << "a repeat is not the key let go";
    send(QEvent::KeyRelease, Qt::Key_A, "a");
    EXPECT_FALSE(Input::AnyKeyHeld());

    send(QEvent::KeyPress, Qt::Key_Escape, {});
    EXPECT_TRUE(Input::AnyKeyHeld()) << "the back key too";
    send(QEvent::KeyRelease, Qt::Key_Escape, {});
    EXPECT_FALSE(Input::AnyKeyHeld());

    send(QEvent::KeyPress, Qt::Key_B, "b");
    QFocusEvent away(QEvent::FocusOut);
    // No release for B ever arrives, so losing the focus has to let go of it.
    QCoreApplication::sendEvent(&Stage::Current().Window(), &away);
    engine.Step();
    EXPECT_FALSE(Input::AnyKeyHeld()) << "a key let go in another window";

    // The wheel has no release; it counts as turned for a single frame.
    Input::TurnWheel({500, 50}, 1);
    engine.Step();
    EXPECT_TRUE(Input::WheelTurned());
    engine.Step();
    EXPECT_FALSE(Input::WheelTurned());
}

TEST_F(CanvasTest, TheWindowAndTheDesktopTakeTheScreenSettings) {
    std::vector<bool> keptAwake;
    // Replaces the call to the desktop with a record of it, so no real screen saver is touched and
    // repeated calls would show.
    Device::Get().SystemScreenSaver = [&keptAwake](bool isAwake) { keptAwake.push_back(isAwake); };
    QQuickWindow& window = Stage::Current().Window();
    auto& screen = Application::Screen();
    screen.NeverSleep = true;
    screen.VerticalSyncCount = 0;
    GameWindow::ApplyScreen();
    EXPECT_THAT(keptAwake, IsEmpty()) << "while the window is not shown yet";
    // Before the window is shown, the setting can be seen in the format it asks for.
    EXPECT_EQ(window.requestedFormat().swapInterval(), 0);

    // The first drawing shows the window.
    Stage::Current().Draw();
    GameWindow::ApplyScreen();
    // Applied twice without a change, the setting must reach the desktop once.
    GameWindow::ApplyScreen();
    EXPECT_THAT(keptAwake, ElementsAre(true));
    window.showMinimized();
    GameWindow::ApplyScreen();
    EXPECT_THAT(keptAwake, ElementsAre(true, false)) << "let go while minimized";
    window.showNormal();
    GameWindow::ApplyScreen();
    EXPECT_THAT(keptAwake, ElementsAre(true, false, true)) << "and taken back";
    // Applied after both the hiding and the showing, as the desktop is told during ApplyScreen and
    // not by the window itself.
    window.hide();
    GameWindow::ApplyScreen();
    window.show();
    GameWindow::ApplyScreen();
    EXPECT_THAT(keptAwake, ElementsAre(true, false, true, false, true)) << "the same for a window hidden and shown";

    screen.VerticalSyncCount = 1;
    screen.NeverSleep = false;
    GameWindow::ApplyScreen();
    EXPECT_THAT(keptAwake, ElementsAre(true, false, true, false, true, false));
    // format() tells what the shown window really uses, in contrast to requestedFormat() above, so
    // a new request alone would not be enough.
    EXPECT_EQ(window.format().swapInterval(), 1) << "on the window that is already shown";
    EXPECT_TRUE(window.isVisible());
}

TEST_F(CanvasTest, WithoutMultiTouchTheFirstFingerAloneIsThePointer) {
    // A simulated touch screen that can report up to ten points.
    const QPointingDevice screen("Screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    const auto touch = [&](QEvent::Type type,
                           std::initializer_list<std::tuple<int, QEventPoint::State, Vec2>> fingers) {
        QList<QEventPoint> points;
        for (const auto& [id, state, point] : fingers) {
            // Turns a position of the game, with y up, into the window's scene coordinates that Qt
            // expects.
            const QPointF scene = Stage::Current().Root().mapToScene(ToStagePoint(point));
            points.emplace_back(id, state, scene, scene);
        }
        QTouchEvent event(type, &screen, Qt::NoModifier, points);
        const bool isTaken = QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
        engine.Step();
        // Whether the window accepted the event, or left it to Qt.
        return isTaken;
    };
    using enum QEventPoint::State;
    const Vec2 first{100, 200};
    const Vec2 second{700, 900};

    touch(QEvent::TouchBegin, {{1, Pressed, first}});
    EXPECT_TRUE(Input::PointerHeld());
    touch(QEvent::TouchUpdate, {{1, Stationary, first}, {2, Pressed, second}});
    // The second finger moves while the first rests, and the pointer must stay with the first.
    touch(QEvent::TouchUpdate, {{1, Stationary, first}, {2, Updated, second + Vec2(10)}});
    EXPECT_EQ(Input::PointerPosition(), first);
    touch(QEvent::TouchUpdate, {{1, Updated, first + Vec2(10)}, {2, Stationary, second + Vec2(10)}});
    EXPECT_EQ(Input::PointerPosition(), first + Vec2(10));
    // The pointer is let go with the first finger, although the second still touches the screen.
    touch(QEvent::TouchUpdate, {{1, Released, first + Vec2(10)}, {2, Stationary, second + Vec2(10)}});
    EXPECT_FALSE(Input::PointerHeld());
    touch(QEvent::TouchUpdate, {{2, Updated, second}});
    EXPECT_EQ(Input::PointerPosition(), first + Vec2(10)) << "nor after the first has lifted";
    touch(QEvent::TouchEnd, {{2, Released, second}});
    EXPECT_FALSE(Input::PointerHeld());

    // After all fingers have lifted, the next one to touch becomes the pointer, whatever its id.
    touch(QEvent::TouchBegin, {{3, Pressed, second}});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), second);
    // A cancelled touch names no points, yet the pointer must be let go.
    touch(QEvent::TouchCancel, {});
    EXPECT_FALSE(Input::PointerHeld());

    Application::Screen().MultiTouch = true;
    EXPECT_FALSE(touch(QEvent::TouchBegin, {{4, Pressed, first}})) << "left to Qt, which makes mouse events of them";
}

TEST_F(CanvasTest, LabelsReadTagsShrinkAndReportWhatStillDoesNotFit) {
    auto& screen = Load(R"(
        Label { objectName: "Name"; width: 200; height: 50 }
        Label { objectName: "Edge"; x: 1060; text: "Off the screen" })");
    auto& label = Element<Label>(screen, "Name");

    // The colour tag vanishes, <br> becomes a line break, the lone < is not taken for a tag, and
    // what stands in noparse is kept as written.
    label.SetText("<color=#ff000080>1</color> < 2<br><noparse><b></noparse>");
    EXPECT_EQ(label.PlainText(), "1 < 2\n<b>");
    // Taken literally, the text keeps its tags and is shown as it stands.
    label.SetLiteral(true);
    EXPECT_EQ(label.PlainText(), label.Text());

    // Too wide at full size, but the label shrinks it until it fits, so nothing spills.
    label.SetText("Fits if smaller");
    EXPECT_FALSE(label.Spills());
    label.SetText("Too long for this label at any size");
    // One fault for each label: the long text spills even at the smallest size, and Edge begins 20
    // from the right side of the screen.
    EXPECT_THAT(Inspector::LabelFaults(), ElementsAre(HasSubstr("spills"), HasSubstr("cut off")));
    // A label that shortens its text with dots no longer spills.
    RectOf(label).SetProperty("elide", true);
    EXPECT_FALSE(label.Spills());
}

std::string ScreenshotBytes() {
    const TemporaryFolder folder;
    Canvas::Current().SaveScreenshot(folder.Path() / "shot.png");
    // Declared after the folder, so the file is closed before the folder is removed.
    std::ifstream file(folder.Path() / "shot.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(CanvasTest, ADecorationLooksLikeItsContentAlsoWhenShownAgain) {
    const std::string box = R"(Box { x: 100; y: 100; width: 300; height: 200; radius: 30; color: "red" })";
    const std::string empty = ScreenshotBytes();
    auto& plain = Load(box, "test/Plain");
    const std::string expected = ScreenshotBytes();
    // Makes sure that the box is visible in the picture, otherwise two empty screens would pass
    // the comparison below. Comparing inside EXPECT_TRUE keeps the image bytes out of a failure
    // message.
    ASSERT_TRUE(expected != empty);
    // From here on the decoration alone may draw the box.
    plain.Hide();

    auto& decorated = Load("Decoration { " + box + " }");
    // The third round shows it again, when a picture kept from the first showing could be stale or
    // lost.
    for (const bool isShown : {true, false, true}) {
        decorated.SetActive(isShown);
        EXPECT_TRUE(ScreenshotBytes() == (isShown ? expected : empty));
    }
}

// A scene's start collects, so that the collector's pass does not stop a frame of play later.
TEST_F(CanvasTest, CollectingGarbageFreesTheScriptObjectsThatNothingHolds) {
    auto& screen = Load("Item {}");
    QQmlEngine* qml = qmlEngine(&RectOf(screen).Item());
    ASSERT_NE(qml, nullptr);
    QPointer<QObject> loose = new QObject;
    // Lets the script engine's collector delete the object once no script value refers to it.
    QQmlEngine::setObjectOwnership(loose, QQmlEngine::JavaScriptOwnership);
    {
        // Gives the object a script value and drops it at the end of the block, so nothing holds
        // it any more.
        const QJSValue wrapper = qml->newQObject(loose);
    }
    // Collected objects are deleted through a posted event, which has to be sent by hand here.
    // Doing so before the check as well rules out a deletion that is merely waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loose.isNull()) << "nothing collects it by itself this soon";
    Canvas::Current().CollectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(loose.isNull());
}

// A run that draws for nobody, such as the bot, holds what the window would have made in its spare time.
TEST_F(CanvasTest, DrawingForNobodySpendsTheSpareTime) {
    int pieces = 0;
    // The work returns true while more is left, so the third piece ends it.
    const Subscription work = SpareTime::Add([&pieces] { return ++pieces < 3; });
    // A step without drawing has no spare time to give, so no piece runs.
    engine.Step();
    EXPECT_EQ(pieces, 0);
    Inspector::Draw();
    EXPECT_EQ(pieces, 3);
}

TEST_F(CanvasTest, TheFieldIsNotPaintedWhileASolidCoverHidesAllOfIt) {
    bool wasPainted = false;
    scope.Add(Canvas::Current().SetFieldPainter([&wasPainted](QPainter&) { wasPainted = true; }));
    const auto isPainted = [&] {
        // Cleared before each drawing, so the answer belongs to that frame alone.
        wasPainted = false;
        Inspector::Draw();
        return wasPainted;
    };
    auto& screen = Load("FieldCover { anchors.fill: parent }");
    EXPECT_FALSE(isPainted());
    // A cover that can be seen through no longer hides the field, so it has to be painted again,
    // and the same holds once the cover is hidden.
    RectOf(screen).SetProperty("opacity", 0.5f);
    EXPECT_TRUE(isPainted());
    RectOf(screen).SetProperty("opacity", 1.f);
    EXPECT_FALSE(isPainted());
    screen.Hide();
    EXPECT_TRUE(isPainted());
}

TEST_F(CanvasTest, TheWindowDrawsOnlyTheFramesItIsAskedFor) {
    int paintings = 0;
    scope.Add(Canvas::Current().SetFieldPainter([&paintings](QPainter&) { ++paintings; }));
    // Long enough for any update that Qt has been asked for to come.
    const auto letQtRun = [] {
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    Stage::Current().Draw();  // which first shows the window, and draws it for that too
    letQtRun();
    // How often the first showing paints is left open, so the count starts after it.
    paintings = 0;
    Stage::Current().Draw();
    letQtRun();
    // Had the window asked for updates by itself, the time given to Qt would have raised this
    // count.
    EXPECT_EQ(paintings, 1);
    Stage::Current().RequestFrame();
    letQtRun();
    EXPECT_EQ(paintings, 2);
}

// The window's first showing draws every screen for the first time, so that frame leaves no time for spare work.
TEST_F(CanvasTest, TheFirstDrawnFrameCountsTheShowingOfTheWindowAgainstItsBudget) {
    int paintings = 0;
    scope.Add(Canvas::Current().SetFieldPainter([&paintings](QPainter&) {
        // The first painting uses up twice the budget, as a slow first showing would.
        if (++paintings == 1) Time::PretendWork(SpareTime::FrameBudgetSeconds * 2);
    }));
    // Each piece pretends to take 1 ms.
    int pieces = 0;
    const Subscription work = SpareTime::Add([&pieces] {
        ++pieces;
        Time::PretendWork(0.001);
        // There is always more work, so the budget alone decides how many pieces run.
        return true;
    });
    Stage::Current().Draw();
    // The first showing may paint more than once, and just the first painting is slow.
    ASSERT_GE(paintings, 1);
    EXPECT_EQ(pieces, 1) << "the one piece that follows any drawn frame";
    Stage::Current().Draw();
    // The count goes on from the one piece before. Eight pieces of 1 ms fill the budget of a frame
    // without any other cost.
    EXPECT_EQ(pieces, 1 + 8) << "a frame that costs nothing leaves its whole budget";
}

}  // namespace
}  // namespace lf
