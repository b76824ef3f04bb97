#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace lf {

// Counts what players number from 1, such as waves. Owners hand it out by const reference.
template <std::signed_integral T>
class CounterFromOne {
public:
    static constexpr T StartIndex = 1;

    T Current() const { return _current; }
    void Reset() { _current = StartIndex; }
    // Wraps from the largest value to the smallest.
    void Increase() { _current = static_cast<T>(static_cast<std::make_unsigned_t<T>>(_current) + 1U); }
    void Set(T value) { _current = value; }

private:
    T _current = StartIndex;
};

using Counter16FromOne = CounterFromOne<std::int16_t>;
using Counter32FromOne = CounterFromOne<std::int32_t>;
using Counter64FromOne = CounterFromOne<std::int64_t>;

}  // namespace lf
