#include <QCoreApplication>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>
#include <regex>

#include <nlohmann/json.hpp>

#include "app/scenes/scene_loading_manager.h"
#include "app/scenes/startup_state.h"
#include "data/save/save_file.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/application.h"
#include "engine/platform/assets.h"
#include "journeys/journey.h"
#include "online/reporting/report_queue.h"
#include "playtest/monkey.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

using StartUp = Journey;

// A script object that nothing holds, so that only a pass of the collector frees it.
QPointer<QObject> LooseScriptObject(QJSEngine& engine) {
    auto* loose = new QObject;
    QJSEngine::setObjectOwnership(loose, QJSEngine::JavaScriptOwnership);
    (void)engine.newQObject(loose);
    return loose;
}

TEST_F(StartUp, SceneChangesLeaveOneFrameRateReport) {
    Script("start");
    for (int trip = 0; trip < 2; ++trip) {
        SceneLoadingManager::LoadScene(scene_names::Stage);
        WaitFor("LoadingProgressBar");
        WaitUntilGone("LoadingProgressBar");
    }
    int reports = 0;
    const Subscription watch = ReportQueue::Get().OnReported.Subscribe(
        [&](EReportKind, const Report& report) { reports += report.Name == "fps"; });
    Wait(30);
    EXPECT_EQ(reports, 3);
}

// The collector's pass over a scene's objects stops the frame that it falls in: it is spent behind the loading screen.
TEST_F(StartUp, ASceneStartCollectsTheScriptGarbageWhileTheLoadingScreenIsStillUp) {
    Script("start");
    SceneLoadingManager::LoadScene(scene_names::Stage);
    WaitFor("LoadingProgressBar");
    QJSEngine* engine = qjsEngine(&RectOf(Find("LoadingProgressBar")).Item());
    ASSERT_NE(engine, nullptr);
    // Each one made just before a frame, so that only a pass within that frame frees it: the loads before may set the
    // collector off by themselves.
    QPointer<QObject> loose;
    int frames = 0;
    while (!StartupState::IsLoadCompleted()) {
        ASSERT_LT(++frames, 60 / Engine::FrameTime) << "the scene has not started within a minute";
        loose = LooseScriptObject(*engine);
        Step();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(IsVisible("LoadingProgressBar"));
    EXPECT_TRUE(loose.isNull()) << "the frame in which the scene started collected nothing";
}

// The collector's own report of each pass: how much room its heap has, and how much of it the pass left in use.
class CollectorReports {
public:
    struct Pass {
        long HeapBytes = 0;
        long UsedBytesAfter = 0;
    };

    // The engine reads whether to report when it is made, so this goes first.
    CollectorReports() {
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(Category));
        s_passes.clear();
        s_previous = qInstallMessageHandler(&Hear);
    }
    ~CollectorReports() {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=false").arg(Category));
    }

    static const std::vector<Pass>& Passes() { return s_passes; }

private:
    static constexpr const char* Category = "qt.qml.gc.allocatorStats";

    static void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (context.category != std::string_view(Category)) return s_previous(type, context, message);
        static const std::regex heap(R"(Allocated (\d+) bytes in \d+ chunks)");
        static const std::regex used(R"(Used memory after GC: (\d+))");
        const std::string line = message.toStdString();
        std::smatch found;
        if (std::regex_search(line, found, heap)) s_passes.push_back({.HeapBytes = std::stol(found[1])});
        if (std::regex_search(line, found, used) && !s_passes.empty())
            s_passes.back().UsedBytesAfter = std::stol(found[1]);
    }

    static inline std::vector<Pass> s_passes;
    static inline QtMessageHandler s_previous = nullptr;
};

class SceneChanges : public CollectorReports, public Journey {
protected:
    // The last pass of a scene's start, which is its own, with the loading screen still up.
    Pass StartScene(const std::string& scene) {
        SceneLoadingManager::LoadScene(scene);
        WaitFor("LoadingProgressBar");
        const std::size_t before = Passes().size();
        while (!StartupState::IsLoadCompleted()) Step();
        EXPECT_GT(Passes().size(), before) << "the collector made no pass while " << scene << " started";
        const Pass own = Passes().empty() ? Pass{} : Passes().back();
        WaitUntilGone("LoadingProgressBar");
        return own;
    }
};

// The scene before leaves nothing in the collector's heap by the time a scene starts, so each start finds it no bigger
// than the first one did: made beside the last scene's remains, a scene would keep the room of both from then on.
TEST_F(SceneChanges, LeaveTheScriptHeapNoBiggerThanTheSceneNeeds) {
    Script("start");
    ASSERT_FALSE(Passes().empty()) << "the collector does not report its passes";
    const Pass first = Passes().back();
    ASSERT_GT(first.UsedBytesAfter, 0);
    for (const char* scene : {scene_names::Stage, scene_names::Stage}) {
        const Pass pass = StartScene(scene);
        EXPECT_LT(pass.HeapBytes, first.HeapBytes * 5 / 4) << "the heap of " << pass.UsedBytesAfter << " bytes in use";
        EXPECT_LT(pass.HeapBytes, pass.UsedBytesAfter * 3 / 2);
    }
}

TEST(FailedStartUp, SaysSoAboveTheLoadingScreenAndQuitsOnlyOnOk) {
    Driver game;
    RunScript(game, "start");
    Assets::Substitute("scenes/Prototype2.json", std::string(Assets::Read("scenes/Prototype.json")));
    SceneLoadingManager::LoadScene("Prototype2");

    game.WaitFor("WindowOkNoView");
    EXPECT_THAT(game.TextOf("WindowOkNoView"), HasSubstr("10000"));
    EXPECT_THAT(game.Errors(), testing::Contains(HasSubstr("'Prototype2'")));
    EXPECT_FALSE(Application::IsQuitRequested() || StartupState::IsLoadCompleted());
    game.Tap("WindowOkNoView/Button_Ok");
    game.Wait(1);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST(FailedStartUp, ADamagedSaveIsExplainedAndKeptAndTheNextStartIsANewGame) {
    int launches = 0;
    Driver game({.OnLaunch = [&] {
        if (++launches == 2) Files::Replace(save_files::Guest, "rubbish").value();
    }});
    const auto enterAsGuest = [&game] {
        game.WaitFor("Button_SignIn");
        game.Find("TitleView").Require("Button_Guest").Show();  // As in a build that offers it.
        RunScript(game, "tap Button_Guest\ntap WindowOkNoView/Button_Ok\nwait 1");
    };
    enterAsGuest();
    RunScript(game, "start\ngrant 100001 12345\nwait 3\nrestart");
    enterAsGuest();
    game.WaitFor("TouchToStart");
    game.TapAt(Vec2(Canvas::Width, Canvas::Height) / 2.f);

    game.WaitFor("WindowOkNoView");
    const std::string notice = game.TextOf("WindowOkNoView");
    EXPECT_THAT(notice, HasSubstr(Files::PathOf("SaveFile.es3.damaged").string()));
    EXPECT_THAT(notice, HasSubstr("new game"));
    EXPECT_THAT(notice, Not(HasSubstr("again in a moment")));
    game.Tap("WindowOkNoView/Button_Ok");
    game.Wait(1);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Files::Read("SaveFile.es3.damaged"), "rubbish");
    EXPECT_FALSE(Files::Exists(save_files::Guest));
    EXPECT_THAT(game.Errors(), testing::ElementsAre(HasSubstr(save_files::Guest)));

    RunScript(game, "restart");
    enterAsGuest();
    RunScript(game, "start");
    const auto state = nlohmann::json::parse(RunScript(game, "state"));
    EXPECT_LT(std::stod(state.at("gold").get<std::string>()), 12345) << "a new game";
    EXPECT_EQ(Files::Read("SaveFile.es3.damaged"), "rubbish");
}

TEST(Endurance, AMonkeyBreaksNothing) { EXPECT_NO_THROW(Monkey({}).Play(600)); }

}  // namespace
}  // namespace lf::playtest
