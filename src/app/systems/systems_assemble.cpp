/*
 * Starts a scene's systems in two phases. It makes the reserved systems in order and gathers the
 * templates they ask for, and once the loads are done it hands the full set to the preloadable
 * ones. Reserve fills the list that Assembling walks and then clears, so reservations have to come
 * first.
 */
#include "app/systems/systems_assemble.h"

#include <stdexcept>

#include "foundation/enumerable_utils.h"

namespace lf {

void SystemsAssemble::Reserve(const std::string& name, Reservation reservation) {
    if (!_reservedSystems.try_emplace(name, reservation).second)
        throw std::invalid_argument(name + " is reserved twice");
}

Task<> SystemsAssemble::Assembling() {
    std::vector<IPreloadableSystem*> preloading;
    std::vector<Task<>> loads;
    for (const auto& [name, reservation] : _reservedSystems) {
        auto* system = dynamic_cast<IPreloadableSystem*>(&reservation.make());
        if (!system) continue;
        preloading.push_back(system);
        for (const auto& request : system->GetPreloadAssetNames()) {
            loads.push_back(Preload(request.AddressableName, reservation.isPersistent));
        }
    }
    co_await WhenAll(std::move(loads));

    for (IPreloadableSystem* system : preloading) system->OnPreloaded(_preloadedAssets);
    _reservedSystems.clear();
}

Task<> SystemsAssemble::Preload(std::string address, bool isPersistent) {
    if (!_preloadedAssets.contains(address)) {
        const ObjectTemplate* loaded = co_await Templates::Load(address);
        // Several requests for one address may be waiting at once, so the entry can exist by now;
        // try_emplace then leaves it as it is, flag included.
        _preloadedAssets.try_emplace(address, loaded);
    }
    // One persistent request is enough, in whichever order they come: false then true gives true,
    // and true then false stays true.
    _preloadedAssets.at(address).IsPersistent |= isPersistent;
}

void SystemsAssemble::MovePersistentAssets(SystemsAssemble& target) {
    // A copy of the selection, since a map does not change under its own walk.
    std::vector<std::pair<std::string, PreloadedAsset>> persistent;
    for (const auto& [address, asset] : _preloadedAssets) {
        if (asset.IsPersistent) persistent.emplace_back(address, asset);
    }
    for (const auto& [address, asset] : persistent) target._preloadedAssets.insert_or_assign(address, asset);
    EnumerableUtils::Remove(_preloadedAssets, persistent);
}

}  // namespace lf
