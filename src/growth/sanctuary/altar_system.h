#pragma once

#include "data/save/cloneable.h"
#include "data/tables/sanctuary_tables.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"

namespace lf {

// The level of one altar.
class AltarPlayData : public ICloneable<AltarPlayData> {
public:
    AltarPlayData() = default;
    explicit AltarPlayData(int key) : _key(key) {}

    const AltarDataField& Peek() const;
    int Key() const { return _key; }
    std::shared_ptr<AltarPlayData> Clone() const override { return std::make_shared<AltarPlayData>(*this); }
    int Level() const { return _level; }
    bool IsMaxLevel() const { return _level >= Peek().MaxLv; }
    int CalcedStat() const { return Peek().LevelUp_Stat * _level; }
    float CalcedStatPercentage() const { return static_cast<float>(CalcedStat()) * 0.01f; }

private:
    friend class AltarSystem;
    void ApplyStat() const;

    int _key = 0;
    int _level = 0;
    BOOST_DESCRIBE_CLASS(AltarPlayData, (), (), (), (_key, _level))
};

// The key of the drawing row of a grade's summons.
int ToDrawingKey(EAltarGrade grade);

// Altars raise one stat each, for altar stones, which are summoned at the altars' grade. A grade opens when every
// altar of the one below is at its cap.
class AltarSystem : public Singleton<AltarSystem> {
public:
    const ReactiveMap<int, AltarPlayData>& Altars() const { return _altars; }

    bool IsOverLevelUp(int altarKey, int number) const;
    int GetCost(int altarKey, int number) const;
    bool TryUpgrade(int altarKey, int number);
    // Every altar back to level 0.
    static void ClearAll();

    // Whether some altar of the grade is below its cap. TryDraw checks neither this nor the lock.
    bool CanDraw(EAltarGrade grade) const;
    bool IsLockGrade(EAltarGrade grade) const;
    // Pays for, and requests, the summon at this index of the grade's price list.
    static bool TryDraw(EAltarGrade grade, int priceIndex);
    static bool TryConsumeCost(int drawingKey, int priceIndex);
    static bool TryConsumeItems(int itemKey, int cost);
    static EDrawingCountType GetDrawingCount(int priceIndex);

private:
    void OnEnable() override;
    void Restore();
    void SetLevel(AltarPlayData& altar, int level);

    ReactiveMap<int, AltarPlayData> _altars;
};

}  // namespace lf
