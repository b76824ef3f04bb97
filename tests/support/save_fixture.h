#pragma once

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "data/save/save_manager.h"
#include "engine/engine.h"
#include "engine/platform/files.h"

namespace lf {

// A run of the game with an open guest save, for the tests of rules.
//
//     SaveManager::TrySet(save_keys::BestStage, 305);   // what the player had
//     CreateSystem<StageRewardSystem>();
//     SendLoadingEvents();
//     ...
//     Restart();                                        // then make the systems and send the events again
class SaveFixture : public testing::Test {
protected:
    SaveFixture() { Restart(); }

    // Quits, which writes the save, and begins a new run on the same files, `away` later.
    void Restart(TimeSpan away = {}) {
        EngineOptions options{.DataFolder = _folder.Path()};
        if (engine) options.SimulatedStart = DateTime::Now() + away;
        engine.reset();
        engine = std::make_unique<Engine>(options);
        CreateSystem<SaveManager>();
        const auto loaded = Await(SaveManager::StartLoadProcess({.LoginType = ELoginType::Guest}));
        if (loaded.IsError()) throw std::runtime_error(loaded.Text);
    }

    // OnLoaded, then OnLoadCompleted.
    void SendLoadingEvents() { Await(SaveManager::SendLoadingEvents(SaveManager::ELoadResult::Success)); }

    // Steps the engine until the task is done.
    template <class T>
    T Await(Task<T> task) {
        if (!engine->StepUntil([&task] { return task.IsDone(); })) throw std::runtime_error("The task never ended");
        return task.Result();
    }

private:
    TemporaryFolder _folder;

protected:
    std::unique_ptr<Engine> engine;
};

}  // namespace lf
