/*
 * Runs one engine at a time over device folders and a fake cloud that outlive it, so a test can
 * end a run and look at what the next one loads. Await steps the engine until a save task is done,
 * and both Start and Save wait through it.
 */
#pragma once

#include <gmock/gmock.h>

#include "contracts/dialog_events.h"
#include "data/save/save_file.h"
#include "data/save/save_manager.h"
#include "engine/engine.h"
#include "support/fake_save_cloud.h"

namespace lf {

// Two devices and the cloud between them. Start quits the run before it, as a player would.
class StoreFixture : public testing::Test {
protected:
    using ELoadResult = SaveManager::ELoadResult;

    SaveManager::LoadResult Start(ELoginType login, int device = 0) {
        // Ends the old engine first. The assignment alone would build the new one while the old
        // one still ran.
        Quit();
        engine = std::make_unique<Engine>(EngineOptions{.DataFolder = devices.at(device).Path()});
        SaveManager::SetCloud(cloud);
        // Listens before the load begins, so dialogs requested while loading are noted too. The
        // notices add up over all runs of a test.
        CreateSystem<SaveManager>().Life().Listen<dialog_events::OnRequestShow>(
            [this](const auto& request) { notices.push_back(request.Description.Key()); });
        return Await(SaveManager::StartLoadProcess({.LoginType = login}));
    }
    void Quit() { engine.reset(); }
    // Ends the run without the chance to write anything.
    void Crash() {
        // Must be set before Quit, whose last writes would otherwise succeed.
        Files::SetFaultInjector([](EFileStep, std::string_view) { return true; });
        Quit();
    }

    // Owns the task while it runs, and throws if the engine stops waiting for it, so a hanging
    // task fails the test.
    template <class T>
    T Await(Task<T> task) {
        if (!engine->StepUntil([&task] { return task.IsDone(); })) throw std::runtime_error("The task never ended");
        return task.Result();
    }

    // Also writes values left pending by earlier calls, not just those given here.
    bool Save(std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [key, value] : values) SaveManager::TrySet(key, value);
        return Await(SaveManager::TrySave());
    }
    static IOption<int> Get(std::string_view key) { return SaveManager::Get<int>(key); }

    std::array<TemporaryFolder, 2> devices;
    std::shared_ptr<FakeSaveCloud> cloud = std::make_shared<FakeSaveCloud>();
    std::vector<int> notices;
    // Declared last and so destroyed first, while the folders, the cloud and the notices it may
    // still use exist.
    std::unique_ptr<Engine> engine;
};

}  // namespace lf
