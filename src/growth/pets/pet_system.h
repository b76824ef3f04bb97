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
    // Swaps the stats at once; the new pets appear when their templates have loaded.
    void ConfirmPetDeck();

private:
    void OnEnable() override;
    void Restore();
    void BringDeckIntoPlay();
    void ClearSpawnedPets();
    Task<> SpawnPets(std::vector<int> petKeys);
    Task<> SpawnPet(int petKey);

    ReactiveList<int> _realPetDeck;
    ReactiveList<int> _tempPetDeck;
    std::vector<Ref<SceneObject>> _spawnedPets;
    Scope _spawning;
};

}  // namespace lf
