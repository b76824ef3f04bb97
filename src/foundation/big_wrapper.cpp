/*
 * Does the arithmetic on amounts stored as GMP integers scaled by s_digit. Sums, differences and
 * remainders work on the stored integers directly, while products and quotients must correct the
 * scale. GMP's division cuts toward zero and its remainder keeps the dividend's sign, which the
 * rounding here relies on.
 */
#include "foundation/big_wrapper.h"

#include <cmath>

#include "engine/core/random.h"

namespace lf {
namespace {

void RequireDivisor(const mpz_class& divisor) {
    if (divisor == 0) throw std::domain_error("Division of a big number by zero");
}

}  // namespace

const BigWrapper BigWrapper::s_digitBigWrapper{mpz_class(s_digit)};

const BigWrapper& BigWrapper::MaxValue() {
    // The unit text has 13 + 13 * 13 = 182 lettered units of three digits each, plus three digits
    // below the first: 183 * 3 = 549.
    constexpr std::size_t WholeDigits = 549;
    static const BigWrapper value = FromStored(mpz_class(std::string(WholeDigits + s_digitNumber, '9')));
    return value;
}

float BigWrapper::ToF32() const {
    const mpz_class fraction = _value % s_digit;
    return static_cast<float>(ToBigInteger().get_d()) + static_cast<float>(fraction.get_si()) / s_digitFloat;
}

double BigWrapper::ToF64() const {
    const mpz_class fraction = _value % s_digit;
    return ToBigInteger().get_d() + fraction.get_d() / s_digitDouble;
}

BigWrapper BigWrapper::Floor() const { return ToBigInteger(); }

BigWrapper BigWrapper::Round() const {
    BigWrapper whole = Floor();
    // A negative remainder never reaches the half: 2.5 leaves 50000000 and becomes 3, while -2.5
    // leaves -50000000 and stays -2.
    if (_value % s_digit >= s_digit / 2) ++whole;
    return whole;
}

BigWrapper BigWrapper::Pow(int exponent) const {
    BigWrapper result = 1;
    BigWrapper base = *this;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 != 0) result *= base;
        // Skips the squaring after the last bit, whose result nobody would use. For 5 the base
        // goes b, b^2, b^4, and the result b, then b^5.
        if (exponent > 1) base *= base;
    }
    return result;
}

BigWrapper BigWrapper::Pow(double exponent) const { return std::trunc(std::pow(ToF64(), exponent)); }

BigWrapper BigWrapper::Ratio(const BigWrapper& min, const BigWrapper& max) const {
    // Keeps equal bounds from dividing by zero. Values outside the bounds give results below 0 or
    // above 1.
    if (min == max) return 1;
    return (*this - min) / (max - min);
}

BigWrapper BigWrapper::Clamp(const BigWrapper& value, const BigWrapper& min, const BigWrapper& max) {
    if (value < min) return min;
    return value > max ? max : value;
}

BigWrapper BigWrapper::Random(const BigWrapper& min, const BigWrapper& max) {
    return min + (max - min) * lf::Random::Value();
}

BigWrapper& BigWrapper::operator+=(const BigWrapper& other) {
    _value += other._value;
    return *this;
}

BigWrapper& BigWrapper::operator-=(const BigWrapper& other) {
    _value -= other._value;
    return *this;
}

BigWrapper& BigWrapper::operator*=(const BigWrapper& other) { return *this = Multiply(*this, other); }

BigWrapper& BigWrapper::operator/=(const BigWrapper& other) {
    RequireDivisor(other._value);
    // Scaling up first keeps the eight places: 1 / 3 becomes 10^16 / (3 * 10^8) = 33333333, which
    // is 0.33333333.
    _value = mpz_class(_value * s_digit) / other._value;
    return *this;
}

BigWrapper& BigWrapper::operator%=(const BigWrapper& other) {
    RequireDivisor(other._value);
    _value %= other._value;
    return *this;
}

BigWrapper& BigWrapper::operator++() {
    _value += s_digit;
    return *this;
}

BigWrapper& BigWrapper::operator--() {
    _value -= s_digit;
    return *this;
}

std::size_t BigWrapper::Hash() const {
    constexpr unsigned long MersennePrime = (1UL << 61) - 1;
    // Equal amounts have equal stored integers, hence equal hashes.
    return mpz_fdiv_ui(_value.get_mpz_t(), MersennePrime);
}

BigWrapper BigWrapper::FromStored(mpz_class stored) {
    BigWrapper result;
    result._value.swap(stored);
    return result;
}

BigWrapper BigWrapper::Multiply(const BigWrapper& a, const BigWrapper& b) {
    BigWrapper product;
    product._value = a._value * b._value;
    // The raw product carries the scale twice: 1.5 * 2 gives 3 * 10^16, and one division brings it
    // to 3 * 10^8.
    product._value /= s_digit;
    return product;
}

mpz_class BigWrapper::ScaleUp(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("A big number cannot hold a value that is not finite");
    // Whole part and fraction are scaled apart, so a large whole part is not rounded by a
    // multiplication in doubles. Both carry the sign: -1.5 gives -10^8 - 50000000.
    const auto fraction = static_cast<long>(std::fmod(value, 1.0) * s_digitDouble);
    return mpz_class(value) * s_digit + fraction;
}

}  // namespace lf
