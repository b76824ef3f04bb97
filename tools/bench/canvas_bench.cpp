/*
 * Measures the canvas without drawing: loading and destroying screens, a frame in which one label
 * changes, and a tap. All three work on the same hundred substituted screens.
 */
#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/canvas/label.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"

namespace lf {
namespace {

// A screen has 16 buttons of 6 items each and 4 items around them, so the whole tree holds about
// 10,000 items, some 1,000 of them shown.
constexpr int Screens = 100;
constexpr int ShownScreens = 10;

// About a hundred items.
constexpr char Screen[] = R"(
import QtQuick
import Engine

View {
    visible: false
    ScrollArea {
        anchors.fill: parent
        Column {
            Repeater {
                model: 16
                Button {
                    width: 1000; height: 140
                    Box { anchors.fill: parent; radius: 20 }
                    Row {
                        Image { objectName: "Icon"; width: 100; height: 100; picture: "ui/lantern" }
                        Label { objectName: "Name"; text: "Lantern oil" }
                        Label { objectName: "Count"; text: "120"; outlineWidth: 3 }
                    }
                }
            }
        }
    }
})";

// As many items as the game has with every view bound, a tenth of them shown.
SceneObject& LoadScreens() {
    Assets::Substitute("layouts/bench/Screen.qml", Screen);
    SceneObject& root = SceneObject::Create("Screens");
    for (int i = 0; i < Screens; ++i) Layouts::Load("bench/Screen", &root).SetActive(i < ShownScreens);
    return root;
}

void CanvasLoadAndDestroy(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        LoadScreens().Destroy();
        // Stepping inside the loop counts the frames after the destruction too and keeps the
        // remains of one round out of the next.
        engine.StepFor(2 * Engine::FrameTime);
    }
}
BENCHMARK(CanvasLoadAndDestroy)->Unit(benchmark::kMillisecond);

void CanvasUndrawnFrame(benchmark::State& state) {
    Engine engine;
    Label& count = Element<Label>(LoadScreens(), "Count");
    for (auto _ : state) {
        // The frame number differs each time, so the label gets a new text in every frame.
        count.SetText(std::to_string(Time::FrameCount()));
        engine.Step();
    }
}
BENCHMARK(CanvasUndrawnFrame)->Unit(benchmark::kMicrosecond);

void CanvasUndrawnTap(benchmark::State& state) {
    Engine engine;
    LoadScreens();
    for (auto _ : state) {
        // Press and release are both sent before the engine steps, and the two frames that follow
        // belong to the measured time.
        Input::PressPointer({500, 1000});
        Input::ReleasePointer({500, 1000});
        engine.StepFor(2 * Engine::FrameTime);
    }
}
BENCHMARK(CanvasUndrawnTap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lf
