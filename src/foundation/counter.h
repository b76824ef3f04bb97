#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace lf {

// What players number from 1, such as waves, as those who only read it see it.
template <std::signed_integral T>
class IReadOnlyCounterFromOne {
public:
    virtual ~IReadOnlyCounterFromOne() = default;
    virtual T Current() const = 0;
};

// The same as its owner sees it, who moves it on.
template <std::signed_integral T>
class ICounterFromOne : public IReadOnlyCounterFromOne<T> {
public:
    virtual void Reset() = 0;
    virtual void Increase() = 0;
    virtual void Set(T value) = 0;
};

// Owners keep the counter and hand it out as an IReadOnlyCounterFromOne.
template <std::signed_integral T>
class CounterFromOne final : public ICounterFromOne<T> {
public:
    static constexpr T START_INDEX = 1;

    T Current() const override { return _current; }
    void Reset() override { _current = START_INDEX; }
    // Wraps from the largest value to the smallest.
    void Increase() override { _current = static_cast<T>(static_cast<std::make_unsigned_t<T>>(_current) + 1U); }
    void Set(T value) override { _current = value; }

private:
    T _current = START_INDEX;
};

using Counter16FromOne = CounterFromOne<std::int16_t>;
using Counter32FromOne = CounterFromOne<std::int32_t>;
using Counter64FromOne = CounterFromOne<std::int64_t>;

}  // namespace lf
