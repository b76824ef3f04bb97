#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include <fmt/format.h>
#include <gmpxx.h>
#include <nlohmann/json_fwd.hpp>

namespace lf {

// A text that is not in the form its reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number type of everything that outgrows machine integers: hit points, stats, prices, item counts. It is a
// decimal with exactly eight places and no upper bound. Every conversion, product and quotient cuts toward zero.
// Out-of-range conversions throw std::overflow_error, a division by zero std::domain_error.
class BigWrapper {
public:
    // The number of decimal places, and the scale that they make, in the types that the conversions work in.
    static constexpr std::int32_t s_digitNumber = 8;
    static constexpr unsigned long s_digit = [] {
        unsigned long scale = 1;
        for (int place = 0; place < s_digitNumber; ++place) scale *= 10;
        return scale;
    }();
    static constexpr float s_digitFloat = static_cast<float>(s_digit);
    static constexpr double s_digitDouble = static_cast<double>(s_digit);
    // Both hold the scale exactly: prices hang on every bit of a fraction divided by them.
    static_assert(static_cast<unsigned long>(s_digitFloat) == s_digit);
    static_assert(static_cast<unsigned long>(s_digitDouble) == s_digit);
    // The amount 10^8 as a big number (stored 10^16).
    static const BigWrapper s_digitBigWrapper;

    BigWrapper() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigWrapper(T value) : _value(static_cast<std::conditional_t<std::is_signed_v<T>, long, unsigned long>>(value)) {
        _value *= s_digit;
    }
    // Keeps the inexactness of the binary form: 1.1f is 1.10000002.
    template <std::floating_point T>
    BigWrapper(T value) : _value(ScaleUp(static_cast<double>(value))) {}
    BigWrapper(const mpz_class& whole) : _value(whole * s_digit) {}

    static BigWrapper Zero() { return {}; }
    // The largest amount that has a unit in the display text. Nothing clamps to it.
    static const BigWrapper& MaxValue();

    // The integer part.
    mpz_class ToBigInteger() const { return _value / s_digit; }
    template <std::integral T>
    std::optional<T> TryTo() const {
        using Limits = std::numeric_limits<T>;
        const mpz_class whole = ToBigInteger();
        if (whole < static_cast<long>(Limits::min()) || whole > static_cast<unsigned long>(Limits::max())) return {};
        return std::is_signed_v<T> ? static_cast<T>(whole.get_si()) : static_cast<T>(whole.get_ui());
    }
    template <std::integral T>
    T To() const {
        if (const auto value = TryTo<T>()) return *value;
        throw std::overflow_error(ToString() + " does not fit the integer type");
    }
    std::int32_t ToI32() const { return To<std::int32_t>(); }
    std::int64_t ToI64() const { return To<std::int64_t>(); }
    std::uint64_t ToU64() const { return To<std::uint64_t>(); }
    std::optional<std::int32_t> TryToI32() const { return TryTo<std::int32_t>(); }
    std::optional<std::int64_t> TryToI64() const { return TryTo<std::int64_t>(); }
    float ToF32() const;
    double ToF64() const;

    // The save text: exact from 1 upward, the digits of a 32-bit float below that.
    std::string ToString() const;
    // What screens show: "999", "1.23 K", "45.6 KM". Digits are cut, never rounded.
    std::string ToUnitString() const;
    // Reads a save text; throws FormatError. Unit letters are not read.
    static BigWrapper Parse(std::string_view text);
    static std::optional<BigWrapper> TryParse(std::string_view text);

    // Toward zero: -1.5 gives -1.
    BigWrapper Floor() const;
    // Halves round up; a negative value goes toward zero.
    BigWrapper Round() const;
    // Cuts to eight places after each multiplication. An exponent below 1 gives 1.
    BigWrapper Pow(int exponent) const;
    // Computed in doubles; the fraction of the power is dropped.
    BigWrapper Pow(double exponent) const;
    // Where the value lies between the bounds; 1 when they are equal.
    BigWrapper Ratio(const BigWrapper& min, const BigWrapper& max) const;

    static BigWrapper Clamp(const BigWrapper& value, const BigWrapper& min, const BigWrapper& max);
    static BigWrapper Max(const BigWrapper& a, const BigWrapper& b) { return a > b ? a : b; }
    static BigWrapper Min(const BigWrapper& a, const BigWrapper& b) { return a > b ? b : a; }
    // Both ends are possible.
    static BigWrapper Random(const BigWrapper& min, const BigWrapper& max);

    BigWrapper& operator+=(const BigWrapper& other);
    BigWrapper& operator-=(const BigWrapper& other);
    BigWrapper& operator*=(const BigWrapper& other);
    BigWrapper& operator/=(const BigWrapper& other);
    BigWrapper& operator%=(const BigWrapper& other);
    BigWrapper& operator++();
    BigWrapper& operator--();
    BigWrapper operator-() const { return FromStored(-_value); }
    BigWrapper operator+() const { return *this; }

    friend BigWrapper operator+(const BigWrapper& a, const BigWrapper& b) { return FromStored(a._value + b._value); }
    friend BigWrapper operator-(const BigWrapper& a, const BigWrapper& b) { return FromStored(a._value - b._value); }
    friend BigWrapper operator*(const BigWrapper& a, const BigWrapper& b) { return Multiply(a, b); }
    friend BigWrapper operator/(BigWrapper a, const BigWrapper& b) { return std::move(a /= b); }
    friend BigWrapper operator%(BigWrapper a, const BigWrapper& b) { return std::move(a %= b); }
    friend bool operator==(const BigWrapper& a, const BigWrapper& b) { return a._value == b._value; }
    friend std::strong_ordering operator<=>(const BigWrapper& a, const BigWrapper& b) { return a.CompareTo(b) <=> 0; }
    // Negative, zero or positive as this value is below, equal to or above the other.
    int CompareTo(const BigWrapper& other) const { return cmp(_value, other._value); }

    std::size_t Hash() const;

private:
    static BigWrapper FromStored(mpz_class stored);
    static BigWrapper Multiply(const BigWrapper& a, const BigWrapper& b);
    static mpz_class ScaleUp(double value);
    std::string ToExactString() const;

    mpz_class _value;  // The amount times s_digit.
};

std::ostream& operator<<(std::ostream& stream, const BigWrapper& value);

// For JSON exchanged with services: written as its save text; read through a double, dropping the fraction.
// Saves and tables need every digit, so they use Parse instead. The JSON hooks below hand every big number to it.
struct BigWrapperConverter {
    static void WriteJson(nlohmann::json& json, const BigWrapper& value);
    // Null reads as zero; a number, or a text that holds one, as its whole part.
    static BigWrapper ReadJson(const nlohmann::json& json);
    static bool CanConvert(std::type_index type) { return type == typeid(BigWrapper); }
};

void to_json(nlohmann::json& json, const BigWrapper& value);
void from_json(const nlohmann::json& json, BigWrapper& value);

}  // namespace lf

template <>
struct std::hash<lf::BigWrapper> {
    std::size_t operator()(const lf::BigWrapper& value) const { return value.Hash(); }
};

template <>
struct fmt::formatter<lf::BigWrapper> : fmt::formatter<std::string_view> {
    auto format(const lf::BigWrapper& value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(value.ToString(), context);
    }
};
