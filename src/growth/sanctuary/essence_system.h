#pragma once

#include <map>
#include <vector>

#include "data/save/cloneable.h"
#include "data/tables/item_tables.h"
#include "data/tables/sanctuary_tables.h"
#include "engine/core/reactive.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"
#include "foundation/weighted_random_picker.h"

namespace lf {

// Whether one essence slot is open.
class EssenceMetadata : public ICloneable<EssenceMetadata> {
public:
    EssenceMetadata() = default;
    explicit EssenceMetadata(int key) : _key(key) {}

    const EessenceDataField& Peek() const;
    int Key() const { return _key; }
    std::shared_ptr<EssenceMetadata> Clone() const override { return std::make_shared<EssenceMetadata>(*this); }
    bool IsUnlocked() const { return _isUnlocked; }
    // False when it was open already.
    bool Unlock() { return !std::exchange(_isUnlocked, true); }

private:
    int _key = 0;
    bool _isUnlocked = false;
    BOOST_DESCRIBE_CLASS(EssenceMetadata, (), (), (), (_key, _isUnlocked))
};

// The option that one slot holds in one preset.
class EssencePlayData : public ICloneable<EssencePlayData> {
public:
    EssencePlayData() = default;
    explicit EssencePlayData(int key, int statKey = 0) : _key(key), _statKey(statKey) {}

    const EessenceDataField& Peek() const;
    const StatOptionDataField& StatPeek() const;
    int Key() const { return _key; }
    std::shared_ptr<EssencePlayData> Clone() const override { return std::make_shared<EssencePlayData>(*this); }
    // The key of the stat option; 0 for none.
    int StatKey() const { return _statKey; }

private:
    int _key = 0;
    int _statKey = 0;
    BOOST_DESCRIBE_CLASS(EssencePlayData, (), (), (), (_key, _statKey))
};

// Stat slots that are opened one after the other. An open slot holds a random option in each preset, and those of the
// active preset count for the hero.
class EssenceSystem : public Singleton<EssenceSystem> {
public:
    static constexpr int PresetCount = 5;  // numbered from 1
    // The record of preset p and slot k is kept under p x 100 + k.
    static constexpr int KeysPerPreset = 100;

    // The first record key of a preset, and the preset of a record key.
    static constexpr int ToKey(int preset) { return preset * KeysPerPreset; }
    static constexpr int ToPreset(int key) { return key / KeysPerPreset; }
    // The first record key of every preset, in order: 100, 200, 300, 400, 500.
    static std::vector<int> IterateKeyFromPresetNumber();

    struct OnEssenceStatChanged {
        int Preset = 0;
        int Key = 0;
        int StatKey = 0;
    };
    struct OnEssenceStatUnlocked {
        int Key = 0;
    };

    // Setting it swaps the stats.
    Reactive<int> EssencePreset{1};

    const EssenceMetadata& GetEssenceMetadata(int key) const { return _essenceMetas.At(key); }
    const EssencePlayData& GetEssencePlayData(int preset, int key) const;
    // 0 while every slot is locked.
    int LastUnlockedKey() const { return _lastUnlockedKey; }

    bool CanUnlock() const;
    // Opens the next slot and rolls its option in every preset.
    bool TryUnlock();
    // Rolls the option of an open slot again.
    bool TryChangeStat(int preset, int key);

private:
    void Awake() override;
    void OnEnable() override;
    void Restore();
    void ApplyActivePreset();
    void ApplyStat(int key);
    void RollOption(int preset, int key);

    ReactiveMap<int, EssenceMetadata> _essenceMetas;
    ReactiveMap<int, EssencePlayData> _essencePlayData;
    WeightedRandomPicker<int> _statPicker;
    int _lastUnlockedKey = 0;
    std::map<int, EStats> _raisedStatBySlot;
};

}  // namespace lf
