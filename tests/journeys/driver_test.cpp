/*
 * Drives the play-testing tools over a small layout made up for the purpose, to check the tools
 * and not the game. A launch hook registers the layout's component and loads the layout; the tests
 * then act on it by script commands or, for the tour, by a walk function. Failures are part of
 * what is checked: a command that cannot be carried out has to throw with a telling reason.
 */
#include <QImage>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/assets.h"
#include "journeys/journey.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The tests lean on these numbers: rows are 140 high with 20 between them, the name field takes 8
// characters, and the two strong colours are counted in a picture.
constexpr char Sampler[] = R"(
import QtQuick
import Engine

View {
    Attach { type: "SamplerView" }
    Label {
        objectName: "Greeting"
        x: 40; y: 30; width: 1000; size: 52; wrap: true; bold: true; outlineWidth: 4
        text: "등불이 떨어지는 밤 · <color=#ffb347>Lantern night</color> · 灯火の落ちる夜 · 灯笼坠落之夜 · 燈籠墜落之夜 · ¿Qué farol cayó?"
    }
    TextField {
        objectName: "Name"
        x: 40; y: 260; width: 1000; height: 100; maxLength: 8
        Box { z: -1; anchors.fill: parent; radius: 24; color: "#1b2450"; borderWidth: 4; borderColor: "#ffb347" }
    }
    ScrollArea {
        objectName: "List"
        x: 40; y: 400; width: 1000; height: 1200
        Column {
            spacing: 20
            Template {
                Button {
                    objectName: "Row"
                    width: 1000; height: 140
                    Box { anchors.fill: parent; radius: 30; color: "#3050a0" }
                    Image { x: 20; width: 140; height: 140; picture: "ui/lantern" }
                    Label { objectName: "Text"; anchors.centerIn: parent; size: 48 }
                }
            }
        }
    }
    Label { objectName: "Chosen"; x: 40; y: 1700; width: 1000; height: 100; size: 64; literal: true }
    PointerArea { objectName: "Cover"; anchors.fill: parent; visible: false }
})";

struct SamplerView : Component {
    SamplerView() {
        auto& first = Element<Button>(*this, "Row");
        for (int number = 0; number < 30; ++number) {
            Button& row = number == 0 ? first : Clone(first);
            Element<Label>(row, "Text").SetText(fmt::format("Row {}", number));
            // The number is fixed for each row, while the name is read at the tap, so it is the
            // one last submitted.
            Life().Observe(row.Clicked, [this, number] {
                Element<Label>(*this, "Chosen").SetText(fmt::format("{} took {}", _name, number));
            });
        }
        Life().Observe(Element<TextField>(*this, "Name").Submitted, [this](const std::string& name) { _name = name; });
    }

private:
    std::string _name;
};

struct UnreachedView : Component {};

void ShowSampler() {
    auto& registry = ComponentRegistry::Get();
    // The component has to be registered before the load, since the layout attaches it by name.
    registry.Add("SamplerView",
                 [](SceneObject& object, auto&) -> Component& { return object.AddComponent<SamplerView>(); });
    Assets::Substitute("layouts/test/Sampler.qml", Sampler);
    Layouts::Load("test/Sampler");
}

DriverOptions SamplerOptions() { return {.Game = {.FirstScene = ""}, .OnLaunch = ShowSampler}; }

class DriverTest : public Journey {
protected:
    DriverTest() : Journey(SamplerOptions()) {}

    TemporaryFolder folder;
};

TEST_F(DriverTest, TypesTapsAndScrollsThroughALayoutInSixLanguages) {
    Script("tap Name\ntype 등불<b>灯ñ-too-long\nenter\ntap List/Row[27]\nlabels");
    // Eight characters fit, so the typed text is cut off after the hyphen, and the literal label
    // shows the tag as plain text.
    EXPECT_EQ(TextOf("Chosen"), "등불<b>灯ñ- took 27");
    EXPECT_THAT(Script("controls"), AllOf(HasSubstr("Row[27]\tRow 27"), Not(HasSubstr("Row 3\n"))));

    Script("drag List 0 -400\nwait 1");
    // Row 27 ends at 28 * 160 - 20 = 4460, so bringing it to the lower edge of the 1200-high list
    // takes an offset of 3260, and the drag brings that back to 2860.
    EXPECT_NEAR(Find("List").RequireComponent<ScrollArea>().Offset().y, 28 * 160 - 20 - 1200 - 400, 20);
    // A drag that starts on a row must not count as a tap on it.
    EXPECT_EQ(TextOf("Chosen"), "등불<b>灯ñ- took 27");

    Shot(folder.Path() / "sampler.png");
    const QImage shot(QString::fromStdString(folder.Path() / "sampler.png"));
    ASSERT_EQ(shot.size(), QSize(540, 960));
    const auto count = [&shot](QRgb color, int top, int bottom) {
        int pixels = 0;
        for (int i = top * shot.width(); i < bottom * shot.width(); ++i) {
            pixels += shot.pixel(i % shot.width(), i / shot.width()) == color;
        }
        return pixels;
    };
    // The picture is half the layout's size, so the list from 400 to 1600 lies at 200 to 800. The
    // first band stops at 120, above the field whose border at 130 has the same colour.
    EXPECT_GT(count(0xffffb347, 0, 120), 200) << "the tagged words";
    EXPECT_GT(count(0xff3050a0, 200, 800), 200'000) << "the rows";
    EXPECT_EQ(count(0xff3050a0, 800, 960), 0) << "rows below the list";
}

TEST_F(DriverTest, WhatAFingerCouldNotDoFailsAndSaysWhy) {
    const auto fails = [this](const std::string& script, const std::string& reason) {
        EXPECT_THAT([&] { Script(script); }, ThrowsMessage<std::exception>(HasSubstr(reason))) << script;
    };
    fails("tap Cover", "nothing visible");
    fails("tap Row", "finds 30 objects");
    fails("type hello", "no text field");
    fails("\nwait soon", "line 2");
    fails("jump", "no such command");
    // Comes last, since the first check needs the cover hidden and, once shown, it blocks the
    // rows.
    Element(Find("Sampler"), "Cover").Show();
    fails("tap Row[0]", "covered by Sampler/Cover");
}

TEST_F(DriverTest, ARestartKeepsTheDataFolderAndTheDate) {
    ASSERT_TRUE(Files::Replace("note", "kept"));
    const DateTime before = DateTime::Now();
    // 3600 seconds from the clock command and 60 from the restart make the 3660 expected.
    Script("clock +3600\nrestart 60");
    EXPECT_EQ(Files::Read("note"), "kept");
    EXPECT_EQ(DateTime::Now() - before, std::chrono::seconds(3660));
    EXPECT_THROW(FolderLock{Options().Game.Engine.DataFolder}, std::runtime_error);
}

TEST(TourTest, ReportsSpillingLabelsFailedTapsAndUnreachedViews) {
    const TemporaryFolder folder;
    const auto walk = [](Tour& tour) {
        SceneObject::Create("Secret", nullptr, false).AddComponent<UnreachedView>();
        // 99 wide letters at size 64 cannot fit a label of 1000 by 100, so the visit finds them
        // spilling.
        Element<Label>(tour.Find("Sampler"), "Chosen").SetText(std::string(99, 'W'));
        tour.Visit(TypeName<SamplerView>());
        tour.Tap("Nowhere");
    };
    EXPECT_THAT(RunTour({{"sampler", walk}}, SamplerOptions(), folder.Path(), true),
                ElementsAre(HasSubstr("spills"), HasSubstr("Nowhere"), HasSubstr("UnreachedView was never reached")));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (TypeName<SamplerView>() + ".png")));
}

}  // namespace
}  // namespace lf::playtest
