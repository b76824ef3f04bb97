#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/random_utils.h"

namespace lf {

// Draws items, each with the probability weight / sum of weights, from a generator of its own. Entries keep the
// order they were added in, which decides the item a random value stands for. Sets are small, so it is a plain list.
template <class T>
class WeightedRandomPicker {
public:
    using Entries = std::vector<std::pair<T, double>>;

    WeightedRandomPicker() : WeightedRandomPicker(RandomUtils::NextSeed()) {}
    explicit WeightedRandomPicker(int randomSeed) { ReSeed(randomSeed); }

    // Throws std::invalid_argument for an item that is present. A negative weight counts as 0.
    void Add(const T& item, double weight) {
        if (ConstainItem(item)) throw std::invalid_argument("The item is in the picker already");
        // Like a hash map's slots, the place freed last is taken first.
        std::size_t place = _itemWeightDict.size();
        if (!_freePlaces.empty()) {
            place = _freePlaces.back();
            _freePlaces.pop_back();
        }
        CheckValidWeight(weight);
        _itemWeightDict.emplace(_itemWeightDict.begin() + place, item, weight);
        _isDirty = true;
    }

    // Adds the item if it is absent.
    void ModifyWeight(const T& item, double weight) {
        const std::size_t place = PlaceOf(item);
        if (place == _itemWeightDict.size()) return Add(item, weight);
        CheckValidWeight(weight);
        _itemWeightDict[place].second = weight;
        _isDirty = true;
    }

    void Remove(const T& item) {
        const std::size_t place = PlaceOf(item);
        if (place == _itemWeightDict.size()) return;
        _itemWeightDict.erase(_itemWeightDict.begin() + place);
        _freePlaces.push_back(place);
        _isDirty = true;
    }

    void RemoveAll() {
        _itemWeightDict.clear();
        _freePlaces.clear();
        _isDirty = true;
    }

    void ReSeed(int seed) { _randomInstance.seed(static_cast<std::uint32_t>(seed)); }

    bool ConstainItem(const T& item) const { return PlaceOf(item) != _itemWeightDict.size(); }
    // Throw std::out_of_range for an absent item.
    double GetWeight(const T& item) const { return _itemWeightDict.at(PlaceOf(item)).second; }
    double GetNormalizedWeight(const T& item) const { return GetWeight(item) / SumOfWeights(); }

    double SumOfWeights() const {
        CalculateSumIfDirty();
        return _sumOfWeights;
    }

    const Entries& GetItemDictReadonly() const { return _itemWeightDict; }
    // Each weight divided by the sum, in entry order, as of the last recalculation; all NaN when the sum is 0.
    const Entries& GetNormalizedItemDictReadonly() const {
        CalculateSumIfDirty();
        return _normalizedItemWeightDict;
    }

    // Throws std::runtime_error when no item has any weight.
    T GetRandomPick() {
        // The top 53 bits, so that a seed gives the same draws with every standard library.
        const double chance = static_cast<double>(_randomInstance() >> 11) * 0x1p-53;
        return GetRandomPick(chance * SumOfWeights());
    }

    std::vector<T> GetRandomPick(int count) {
        if (count < 0) throw std::invalid_argument("The number of draws is negative");
        std::vector<T> picks;
        while (std::ssize(picks) < count) picks.push_back(GetRandomPick());
        return picks;
    }

    // The item at that point of the cumulative weights; a point on a boundary belongs to the later entry.
    T GetRandomPick(double randomValue) {
        constexpr double JustBelow = 1e-8;
        double point = std::max(randomValue, 0.0);
        if (point > SumOfWeights()) point = SumOfWeights() - JustBelow;
        double total = 0;
        for (const auto& [item, weight] : _itemWeightDict) {
            total += weight;
            if (point < total) return item;
        }
        throw std::runtime_error(fmt::format("Unreachable - [Random Value : {}, Current Value : {}]", point, total));
    }

private:
    static void CheckValidWeight(double& weight) { weight = std::max(weight, 0.0); }

    void CalculateSumIfDirty() const {
        if (!std::exchange(_isDirty, false)) return;
        _sumOfWeights = 0;
        for (const auto& entry : _itemWeightDict) _sumOfWeights += entry.second;
        UpdateNormalizedDict();
    }

    void UpdateNormalizedDict() const {
        _normalizedItemWeightDict = _itemWeightDict;
        for (auto& entry : _normalizedItemWeightDict) entry.second /= _sumOfWeights;
    }

    std::size_t PlaceOf(const T& item) const {
        std::size_t place = 0;
        while (place < _itemWeightDict.size() && !(_itemWeightDict[place].first == item)) ++place;
        return place;
    }

    std::mt19937_64 _randomInstance;
    Entries _itemWeightDict;
    std::vector<std::size_t> _freePlaces;
    mutable Entries _normalizedItemWeightDict;
    mutable double _sumOfWeights = 0;
    mutable bool _isDirty = true;
};

}  // namespace lf
