#pragma once

#include "data/save/cloneable.h"
#include "data/tables/sanctuary_tables.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"

namespace lf {

// The level of one slate.
class SlatePlayData : public ICloneable<SlatePlayData> {
public:
    SlatePlayData() = default;
    explicit SlatePlayData(int key) : _key(key) {}

    const SlateDataField& Peek() const;
    int Key() const { return _key; }
    std::shared_ptr<SlatePlayData> Clone() const override { return std::make_shared<SlatePlayData>(*this); }
    int Level() const { return _level; }

private:
    friend class SlateSystem;
    void ApplyStat() const;

    int _key = 0;
    int _level = 0;
    BOOST_DESCRIBE_CLASS(SlatePlayData, (), (), (), (_key, _level))
};

// Slates raise one stat each, a level at a time, for the same price at every level.
class SlateSystem : public Singleton<SlateSystem> {
public:
    struct OnSlateLevelUp {
        int Key = 0;
        int Level = 0;
    };

    static const OrderedMap<int, SlateDataField>& SlateFields();
    const SlatePlayData& GetSlatePlayData(int key) const { return _slates.At(key); }
    bool TryLevelUp(int key);

private:
    void OnEnable() override;
    void Restore();

    ReactiveMap<int, SlatePlayData> _slates;
};

}  // namespace lf
