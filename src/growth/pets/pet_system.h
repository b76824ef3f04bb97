#pragma once

#include <vector>

#include "engine/core/reactive_list.h"
#include "engine/scene/singleton.h"

namespace lf {

// The component of a pet's object template that takes over once the pet is placed.
class IPetCompanion {
public:
    virtual void Init() = 0;

protected:
    ~IPetCompanion() = default;
};

// The pets that go with the hero. Screens edit a pending deck; the confirmed deck is the one that is saved, gives
// its stats and walks the field.
class PetSystem : public Singleton<PetSystem> {
public:
    static constexpr int DeckSize = 5;

    struct OnEquipPetDeck {
        int PetID = 0;
    };
    struct OnUnequipPetDeck {
        int PetID = 0;
    };
    struct OnUpdatePetDeck {
        int PetKey = 0;
    };

    // The pending deck, as item keys.
    const ReactiveList<int>& PetDeck() const { return _tempPetDeck; }
    bool IsEquip(int petKey) const { return _tempPetDeck.Contains(petKey); }
    // Its smallest key; -1 when it is empty.
    int WorstEquippedPetKey() const;
    // A full deck refuses silently.
    void EquipPet(int petKey);
    void UnequipPet(int petKey);

    const ReactiveList<int>& ConfirmedPetDeck() const { return _realPetDeck; }
    // Makes the pending deck the confirmed one. The caller does not wait: the stats swap at once, and once the new
    // pets have appeared the stats are announced.
    void ConfirmPetDeck();

    // Every confirmed pet, one after the other.
    Task<> SpawnPet();
    Task<> SpawnPet(int petKey);
    // The item stats of every confirmed pet.
    void ApplyStats();
    void RemoveStats();
    // Also cancels a spawn under way, whose pets would otherwise join the new deck's.
    void ClearSpawnedPets();

private:
    void OnEnable() override;
    void Restore();
    void BringDeckIntoPlay();
    Task<> SpawnAndAnnounce();

    ReactiveList<int> _realPetDeck;
    ReactiveList<int> _tempPetDeck;
    std::vector<Ref<SceneObject>> _spawnedPets;
    Scope _spawning;
};

}  // namespace lf
