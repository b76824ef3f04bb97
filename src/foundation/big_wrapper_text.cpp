/*
 * Converts big numbers to and from text and JSON. Writing picks between the exact decimal form and
 * the shortest float form, and Parse reads both back by building the stored integer from the
 * digits alone. The unit text is for display and has no reader here. The JSON reader takes its own
 * way through a double.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "foundation/big_wrapper.h"

namespace lf {
namespace {

constexpr std::string_view UnitLetters = "KMGTPEZYVROQX";
constexpr std::size_t DigitsPerUnit = 3;

// One letter for each of the first thirteen powers of a thousand, then every pair of letters, then the power itself.
std::string UnitOf(std::size_t exponent) {
    const std::size_t letters = UnitLetters.size();
    // The exponent must be at least 3, or this unsigned subtraction wraps; ToUnitString returns
    // earlier for smaller amounts. 3 gives K, 39 gives X, 42 gives KK and 546 gives XX; from 549
    // on the power is written out.
    const std::size_t index = exponent / DigitsPerUnit - 1;
    if (index < letters) return {UnitLetters[index]};
    const std::size_t pair = index - letters;
    if (pair < letters * letters) return {UnitLetters[pair / letters], UnitLetters[pair % letters]};
    return fmt::format("*10^{}", exponent);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string BigWrapper::ToString() const {
    if (_value == 0) return "0";
    if (_value >= s_digit) return ToExactString();

    // Outside this band a float would need an exponent, which Parse does not read.
    const float value = ToF32();
    // The upper bound concerns negative values only, as positive ones from 1 upward have already
    // returned.
    if (std::abs(value) < 1e-4f || std::abs(value) >= 1e9f) return ToExactString();
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

std::string BigWrapper::ToExactString() const {
    // Padding to nine digits leaves at least one before the point: 0.00001 is stored as 1000,
    // becomes "000001000", then "0.00001000", and is trimmed to "0.00001".
    std::string text = fmt::format("{:0>{}}", mpz_class(abs(_value)).get_str(), s_digitNumber + 1);
    text.insert(text.size() - s_digitNumber, 1, '.');
    // The point stops the trimming, so 100 loses only its decimals and then the bare point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return _value < 0 ? '-' + text : text;
}

std::string BigWrapper::ToUnitString() const {
    std::string whole = ToBigInteger().get_str();
    // The minus is no digit: without this, -100 would count as four and get a unit.
    const std::size_t digits = whole.size() - (whole.starts_with('-') ? 1 : 0);
    const std::size_t exponent = (digits - 1) / DigitsPerUnit * DigitsPerUnit;
    if (exponent == 0) return whole;

    // For 45678901 the exponent is 6 and the point falls after "45", which gives "45.67 M". At
    // least three digits follow the point, so both reads below stay inside the text.
    const std::size_t point = whole.size() - exponent;
    std::string text = whole.substr(0, point);
    if (whole[point] != '0') {
        text += {'.', whole[point]};
        if (whole[point + 1] != '0') text += whole[point + 1];
    }
    return text + ' ' + UnitOf(exponent);
}

BigWrapper BigWrapper::Parse(std::string_view text) {
    text = Trim(text);
    if (std::ranges::count(text, '.') > 1) throw FormatError("소수점이 2개 이상 있습니다.");

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // A digit is required before the point but not after it: "5." is read, ".5" is refused.
    if (whole.empty() || !IsDigits(whole) || !IsDigits(fraction)) throw FormatError("숫자가 아닙니다.");

    std::string digits(whole);
    digits += fraction;
    // Pads or cuts the fraction to eight places: "1.5" becomes "150000000", and a ninth decimal is
    // dropped.
    digits.resize(whole.size() + s_digitNumber, '0');
    // The base is given because GMP's default would take a leading zero, as in "0.5", for octal.
    mpz_class stored(digits, 10);
    if (negative) stored = -stored;
    return FromStored(std::move(stored));
}

std::optional<BigWrapper> BigWrapper::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        // Only a malformed text becomes an empty result; other exceptions pass through.
        return std::nullopt;
    }
}

std::ostream& operator<<(std::ostream& stream, const BigWrapper& value) { return stream << value.ToString(); }

void BigWrapperConverter::WriteJson(nlohmann::json& json, const BigWrapper& value) { json = value.ToString(); }

BigWrapper BigWrapperConverter::ReadJson(const nlohmann::json& json) {
    if (json.is_null()) return BigWrapper::Zero();
    double number = 0;
    if (json.is_string()) {
        const std::string_view text = Trim(json.get_ref<const std::string&>());
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The number must fill the whole trimmed text, so "12 K" and an empty text both throw.
        if (error != std::errc() || end != text.data() + text.size()) throw FormatError("숫자가 아닙니다.");
    } else {
        number = json.get<double>();
    }
    // "1.9" gives 1. A text such as "inf" gets this far, and the conversion to BigWrapper then
    // throws std::overflow_error.
    return std::trunc(number);
}

void to_json(nlohmann::json& json, const BigWrapper& value) { BigWrapperConverter::WriteJson(json, value); }

void from_json(const nlohmann::json& json, BigWrapper& value) { value = BigWrapperConverter::ReadJson(json); }

}  // namespace lf
