/*
 * Runs layouts on a real engine without the rest of the game. The constructor prepares components,
 * scene and systems; a test then loads a layout, binds it if it needs presenters, and sends input
 * through helpers that step the engine themselves, so the effects can be checked as soon as they
 * return.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/presenters/presenter_manager.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/input.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/assets.h"
#include "game/components.h"
#include "ui/framework/screen.h"

namespace lf {

// An empty stage scene in which a test loads layouts, binds them and taps them. No test may log an error unawares.
class ScreenTest : public testing::Test {
protected:
    ScreenTest() {
        RegisterComponents(ComponentRegistry::Get());
        Scenes::OpenEmpty("Prototype");
        CreateSystem<PresenterManager>();
        CreateSystem<RedDotSystem>();
    }
    // A test that provokes errors sets expectedErrors to their exact number; too few fail it as
    // well as too many.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), expectedErrors); }

    static SceneObject& LoadQml(const std::string& name, const std::string& qml) {
        // The name "Worn" becomes layouts/test/Worn.qml, while Load takes the path without the
        // root folder and extension. Using a name again substitutes the file anew.
        Assets::Substitute("layouts/test/" + name + ".qml", "import QtQuick\nimport Engine\nimport Widgets\n" + qml);
        return Layouts::Load("test/" + name);
    }

    void Bind() {
        scope.Run(PresenterManager::Instance().CreatePresenters());
        // ASSERT_TRUE returns from the enclosing function without a value, so Bind must stay void.
        ASSERT_TRUE(engine.StepUntil([] { return PresenterManager::Instance().IsInitialized(); }));
        engine.Step();
    }

    template <class View>
    View& LoadAndBind(std::string_view layout) {
        // The layout is loaded before binding, so its views exist when the presenters are created.
        SceneObject& root = Layouts::Load(layout);
        Bind();
        return root.RequireComponent<View>();
    }

    void Hold(ElementRoot element, double seconds) {
        // The point is taken once, so the release lands where the press did even if the element
        // moves or vanishes in between. The step after the press puts the two in different frames
        // even when the hold lasts 0 seconds.
        const Vec2 point = RectOf(element).WorldRect().Center();
        Input::PressPointer(point);
        engine.Step();
        engine.StepFor(seconds);
        Input::ReleasePointer(point);
        engine.Step();
    }
    void Tap(ElementRoot element) { Hold(element, 0); }
    void PressBack() {
        Input::PressBack();
        engine.Step();
    }

    // Declared before scope, so the scope is destroyed first and its listeners end while the
    // engine still exists.
    Engine engine;
    Scope scope;
    int expectedErrors = 0;
};

}  // namespace lf
