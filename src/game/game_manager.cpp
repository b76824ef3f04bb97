#include "game/game_manager.h"

#include <fmt/format.h>

#include "app/presenters/canvas_creator.h"
#include "app/presenters/presenter_manager.h"
#include "app/scenes/scene_loading_manager.h"
#include "app/scenes/startup_state.h"
#include "battle/spawning/spawner_system.h"
#include "battle/terrain/terrain_system.h"
#include "contracts/application_utils.h"
#include "data/save/auth_save_file.h"
#include "data/save/save_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/device.h"
#include "foundation/debug_utils.h"
#include "game/scene_systems.h"
#include "online/client_manager.h"
#include "online/reporting/analytics_events.h"

namespace lf {
namespace {

constexpr int FrameRate = 60;
constexpr double UpdateCheckSeconds = 10;
constexpr double FrameRateReportSeconds = 10;
constexpr int ExceptionCode = 10000;

namespace texts {
constexpr int UpdateTitle = 1100003;
constexpr int UpdateRequired = 1100043;
constexpr int LoadFailed = 1100052;
constexpr int SaveSetAside = 1100090;
}  // namespace texts

UgsService& Backend() { return ClientManager::Instance().UgsService(); }

void ReportGameLoaded(bool isSuccess, std::string description = {}) {
    ClientManager::Instance().AttributionService().SendGameLoadCompletionEvent(isSuccess, std::move(description));
    Backend().SendEvent(EventGameLoaded(isSuccess));
}

void ReportFrameRate() { Backend().SendEvent(EventFps(Time::DeltaTime(), static_cast<float>(Time::Now()))); }

}  // namespace

void GameManager::Awake() {
    ApplicationUtils::SetScreen(FrameRate);
    Life().Observe(Scenes::OnLoaded(), [this](const std::string& scene) { OnSceneLoaded(scene); });
    Life().Run(Every(UpdateCheckSeconds, [this] { Life().Run(CheckAppUpdate()); }));
}

void GameManager::OnSceneLoaded(const std::string& scene) {
    PerRun<StartupState>()._isLoadCompleted = false;
    _startUp.Clear();
    if (scene == scene_names::Loading) return;

    // The layouts of the scene before went with the frame after the loading screen opened. Their script objects go now,
    // before this scene's are made: else this scene's would be made beside them, and the collector's heap, which gives
    // back only a block that nothing is left in, would keep the room of both scenes from then on.
    Canvas::Current().CollectGarbage();
    CanvasCreator::Instance().CreateCanvas();
    PresenterManager::Instance().CreatePrePresenters();
    _startUp.Run(StartScene(scene));
}

Task<> GameManager::StartScene(std::string scene) {
    std::optional<Failure> failure;
    try {
        failure = co_await Prepare(scene);
    } catch (const std::exception& exception) {
        DebugUtils::Logging(ELogLevel::Error, fmt::format("로딩 예외 발생: {}", exception.what()));
        failure = {ExceptionCode, TypeName(typeid(exception)) + exception.what(), exception.what()};
    }
    if (failure) co_return co_await ReportAndQuit(*failure);

    // While the loading screen is still up: the collector's pass would otherwise stop a frame of play.
    Canvas::Current().CollectGarbage();
    SceneLoadingManager::AllowSceneActivation();
    ReportGameLoaded(true);
    if (!_frameRateReport.IsRunning()) _frameRateReport = Every(FrameRateReportSeconds, ReportFrameRate);
    PerRun<StartupState>()._isLoadCompleted = true;
}

Task<std::optional<GameManager::Failure>> GameManager::Prepare(std::string scene) {
    ReplaceSystems(scene);
    _systemsAssemble->Assemble();
    co_await _systemsAssemble->Assembling();

    // A record that a full disk kept from being written is still the hub's, for this run.
    const auto load =
        co_await SaveManager::StartLoadProcess(AuthSaveFile::TryLoadData().value_or(ClientManager::Instance().Auth));
    co_await SaveManager::SendLoadingEvents(load.Result);
    // The dialog is bound already. The other screens would only stumble over systems that have no save.
    if (load.IsError()) co_return Failure{static_cast<int>(load.Result), load.Text, load.Text, load.KeptFile};

    co_await PresenterManager::Instance().CreatePresenters();
    if (load.Result == SaveManager::ELoadResult::NoSave) co_await SaveManager::TrySave();
    co_await TerrainSystem::Instance().WaitForLoad();
    co_await SpawnerSystem::Instance().WaitForLoad();
    co_return std::nullopt;
}

void GameManager::ReplaceSystems(const std::string& scene) {
    auto next = MakeSystemsFor(scene);
    if (_systemsAssemble) _systemsAssemble->MovePersistentAssets(*next);
    _systemsAssemble = std::move(next);
}

Task<> GameManager::ReportAndQuit(Failure failure) {
    const std::string code = fmt::format("{:05}", failure.Code);
    (void)co_await Backend().ErrorLogging(code, failure.LoggedText);
    // Starting again would not help a save that was put aside: the notice says what the next start does instead.
    co_await ApplicationUtils::ShowMessage(failure.KeptFile.empty()
                                               ? LthEntry::New(texts::LoadFailed, code, Backend().PlayerId())
                                               : LthEntry::New(texts::SaveSetAside, failure.KeptFile));
    ReportGameLoaded(false, failure.Description);
    ApplicationUtils::Quit();
}

Task<> GameManager::CheckAppUpdate() {
    const auto shouldUpdate = co_await Backend().ShouldUpdate();
    if (!shouldUpdate.IsOk()) {
        if (shouldUpdate.E() == NetError::Ugs::InvalidSession())
            ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    } else if (shouldUpdate.Value()) {
        dialog_events::OnRequestShow request;
        request.Title = LthEntry::New(texts::UpdateTitle);
        request.Description = LthEntry::New(texts::UpdateRequired);
        request.OnOk = [] {
            Device::Get().OpenUrl(Backend().GetUpdateUrl());
            ApplicationUtils::Quit();
        };
        TriggerEvent(request);
    }
}

}  // namespace lf
