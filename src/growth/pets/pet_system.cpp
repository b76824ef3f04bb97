/*
 * Keeps a pending deck for editing and a confirmed deck that drives item stats and spawned pets. A
 * load fills both, equipping and unequipping change the pending one, and ConfirmPetDeck copies it
 * over the confirmed one. Spawning is asynchronous and runs in the _spawning scope, so clearing
 * that scope stops it.
 */
#include "growth/pets/pet_system.h"

#include <algorithm>

#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "engine/scene/object_template.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

constexpr char HeroTag[] = "Player";
constexpr Vec3 DropOffset{0, 2, 0};

// A scene's systems load before its hero is spawned.
Task<const SceneObject*> WaitForHero() {
    co_await WaitUntil([] { return Scenes::FindWithTag(HeroTag) != nullptr; });
    co_return Scenes::FindWithTag(HeroTag);
}

}  // namespace

void PetSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] { BringDeckIntoPlay(); });
}

void PetSystem::Restore() {
    Life().Add(SaveUtils::GetOrSetAndObserve(_realPetDeck, save_keys::PetDeck));
    // The pending deck is copied from the confirmed one, which therefore has to be restored first.
    for (int key : _realPetDeck) _tempPetDeck.Add(key);
}

int PetSystem::WorstEquippedPetKey() const { return _tempPetDeck.Count() > 0 ? std::ranges::min(_tempPetDeck) : -1; }

void PetSystem::EquipPet(int petKey) {
    // A pet that is already in the deck is ignored as well, so no key appears twice.
    if (IsEquip(petKey) || _tempPetDeck.Count() >= DeckSize) return;
    _tempPetDeck.Add(petKey);
    TriggerEvent(OnEquipPetDeck{petKey});
    TriggerEvent(OnUpdatePetDeck{petKey});
}

void PetSystem::UnequipPet(int petKey) {
    // A key that is not in the deck raises no event.
    if (!_tempPetDeck.Remove(petKey)) return;
    TriggerEvent(OnUnequipPetDeck{petKey});
    TriggerEvent(OnUpdatePetDeck{petKey});
}

void PetSystem::ConfirmPetDeck() {
    // RemoveStats walks the confirmed deck, so it has to run before the deck is cleared.
    // Afterwards the old keys are gone and their modifiers would stay on.
    RemoveStats();
    ClearSpawnedPets();
    _realPetDeck.Clear();
    for (int key : _tempPetDeck) _realPetDeck.Add(key);
    ApplyStats();
    _spawning.Run(SpawnAndAnnounce());
}

Task<> PetSystem::SpawnAndAnnounce() {
    co_await SpawnPet();
    TriggerEvent(stat_events::OnUpdateStat{});
}

void PetSystem::BringDeckIntoPlay() {
    ApplyStats();
    ClearSpawnedPets();
    _spawning.Run(SpawnPet());
    TriggerEvent(stat_events::OnUpdateStat{});
}

void PetSystem::ApplyStats() {
    for (int key : _realPetDeck) InventorySystem::Instance().GetItem(key).AddStatModify();
}

void PetSystem::RemoveStats() {
    for (int key : _realPetDeck) InventorySystem::Instance().GetItem(key).RemoveStatModify();
}

void PetSystem::ClearSpawnedPets() {
    _spawning.Clear();
    // The list is emptied before the first pet is destroyed, so nothing that runs during Destroy
    // finds the old pets in it.
    for (const auto& pet : std::exchange(_spawnedPets, {})) {
        if (pet) pet->Destroy();
    }
}

Task<> PetSystem::SpawnPet() {
    // A copy, because the deck can change while this task is suspended.
    const std::vector<int> petKeys = _realPetDeck.Items();
    // An empty deck finishes here and does not wait for a hero.
    if (petKeys.empty()) co_return;
    co_await WaitForHero();
    for (int key : petKeys) co_await SpawnPet(key);
}

Task<> PetSystem::SpawnPet(int petKey) {
    const ObjectTemplate* model = co_await Templates::Load(Row<ItemDataTable>(petKey).ResourceId);
    // Looked up after the template has loaded, since the hero may have changed during that wait.
    // It also serves a call for a single pet.
    const SceneObject* hero = co_await WaitForHero();

    // The pet stays inactive until it has its scene, name and position and Init has run; Show
    // comes last.
    SceneObject& pet = model->InstantiateInactive();
    _spawnedPets.emplace_back(pet);
    Scenes::MoveToScene(pet, hero->SceneName());
    pet.SetName("Pet_" + model->Name);
    pet.LocalPosition = hero->Position() + DropOffset;
    pet.RequireComponent<IPetCompanion>().Init();
    pet.Show();
}

}  // namespace lf
