#include <benchmark/benchmark.h>

#include "contracts/item_config.h"
#include "contracts/save_keys.h"
#include "data/save/save_state.h"
#include "engine/engine.h"

// A simulated run does not sync its files, so these figures are the game's own work without the disk's.
namespace lf {
namespace {

constexpr int KeyCount = 1000;

void StoreItems() {
    const BigWrapper hoard = BigWrapper(10).Pow(20);
    for (int key = 0; key < KeyCount; ++key) {
        SaveManager::TrySet(save_keys::Item(key), ItemConfig{key, key % 200, 3, hoard * (key * 7919), true,
                                                             std::map<int, int>{{0, key % 37}, {1, key % 53}}});
    }
}

bool Load() { return !SaveManager::StartLoadProcess({.LoginType = ELoginType::Guest}).Result().IsError(); }

// Includes storing all of them anew.
void SaveThousandKeys(benchmark::State& state) {
    const Engine engine;
    Load();
    for (auto _ : state) {
        StoreItems();
        if (!SaveManager::TrySave().Result()) state.SkipWithError("The save failed");
    }
}
BENCHMARK(SaveThousandKeys)->Unit(benchmark::kMillisecond);

// Includes checking every value against its type.
void LoadThousandKeys(benchmark::State& state) {
    const Engine engine;
    Load();
    StoreItems();
    SaveManager::TrySave().Result();
    for (auto _ : state) {
        SaveState::Get().Phase = SaveState::EPhase::NotLoaded;
        if (!Load() || !SaveManager::Get<ItemConfig>(save_keys::Item(0))) state.SkipWithError("The load failed");
    }
}
BENCHMARK(LoadThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lf
