#pragma once

#include <string>

#include "data/tables/sanctuary_tables.h"
#include "growth/stats/stat_modifier.h"

namespace lf {

// The level and the spare copies of one artifact. It stores itself at every change.
class ArtifactItem : public StatModifierProvider {
public:
    explicit ArtifactItem(const ArtifactDataField& row) : _row(row) {}

    int Key() const { return _row.Key; }
    const ArtifactDataField& Peek() const { return _row; }
    const std::string& Icon() const { return _row.Icon; }
    EStats StatType() const { return _row.Stat_Type; }
    // Both the save key and the modifier's id.
    std::string UniqueIdentifier() const;

    const Reactive<BigWrapper>& Level() const { return _level; }
    const Reactive<BigWrapper>& Quantity() const { return _quantity; }
    bool IsMaxLevel() const { return _level.Value() >= _row.MaxLv; }
    // The diamonds that its copies sell for; none below the cap.
    BigWrapper SurplusValue() const { return IsMaxLevel() ? _row.SellCash * _quantity.Value() : BigWrapper(0); }

    BigWrapper StatValue() const { return _row.LevelUp_Stat * _level.Value(); }
    BigWrapper NextStat() const { return IsMaxLevel() ? StatValue() : StatValue() + _row.LevelUp_Stat; }
    // In whole percent, except for penetration and hit.
    BigWrapper GetStatValueForUI() const { return ForUI(StatValue()); }
    BigWrapper GetNextStatValueForUI() const { return ForUI(StatValue() + _row.LevelUp_Stat); }

    void RestoreState();
    void SetQuantity(const BigWrapper& quantity);
    // The copy that it costs is taken by the attempt.
    void LevelUpItem();

private:
    void SetLevel(const BigWrapper& level);
    void CaptureState() const;
    BigWrapper ForUI(const BigWrapper& value) const;

    const ArtifactDataField& _row;
    Reactive<BigWrapper> _level;
    Reactive<BigWrapper> _quantity;
};

}  // namespace lf
