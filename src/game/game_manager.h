#pragma once

#include <memory>
#include <string>

#include "app/systems/systems_assemble.h"
#include "contracts/game_events.h"
#include "engine/scene/singleton.h"

namespace lf {

// Starts every gameplay scene behind the loading screen: its systems, then the save, then its screens. It lives from
// the first gameplay scene to the end of the run, and meanwhile watches for a required update and reports the frame
// rate.
class GameManager : public PersistentSingleton<GameManager> {
public:
    using OnCharacterDeath = game_events::OnCharacterDeath;

private:
    // Why a scene could not start.
    struct Failure {
        int Code;
        std::string LoggedText;
        std::string Description;
        std::string KeptFile;  // An unreadable save that was put aside, so that the next start is a new game.
    };

    void Awake() override;

    void OnSceneLoaded(const std::string& scene);
    Task<> StartScene(std::string scene);
    Task<std::optional<Failure>> Prepare(std::string scene);
    void ReplaceSystems(const std::string& scene);
    static Task<> ReportAndQuit(Failure failure);
    static Task<> CheckAppUpdate();

    std::unique_ptr<SystemsAssemble> _systemsAssemble;
    Task<> _frameRateReport;
    Scope _startUp;
};

}  // namespace lf
