/*
 * Pins down the arithmetic, conversions and texts of a big decimal number that keeps eight places
 * after the point. Most cases are tables of a value and the text expected for it. Numbers written
 * as text are exact, while float and double literals bring their binary error along, which some
 * cases rely on.
 */
#include "foundation/big_wrapper.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace lf {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

BigWrapper Big(std::string_view text) { return BigWrapper::Parse(text); }
// The integer overload of Pow, which reaches sizes that a double cannot hold.
BigWrapper Ten(int exponent) { return BigWrapper(10).Pow(exponent); }

TEST(BigWrapperTest, CutsTowardZeroAtTheEighthPlace) {
    // The double 2.675 is slightly below that number, so cutting leaves 2.67499999. A remainder
    // takes the sign of the dividend. Pow with a float exponent gives a whole number: 1.5 squared
    // is 2.25, cut to 2. Ratio is the position in a range, (7 - 5) / (9 - 5) = 0.5, and an empty
    // range gives 1 instead of dividing by zero. Where the bounds of Clamp are crossed, the lower
    // one wins.
    const std::pair<BigWrapper, const char*> cases[] = {
        {1.1f, "1.10000002"},
        {1.1, "1.1"},
        {2.675, "2.67499999"},
        {-1.5f, "-1.5"},
        {Big("0.00000001") * 0.5, "0"},
        {BigWrapper(1) / 3, "0.33333333"},
        {BigWrapper(-1) / 3, "-0.33333333"},
        {BigWrapper(-5.5) % 2, "-1.5"},
        {Big("-1.5").Floor(), "-1"},
        {Big("1.5").Round(), "2"},
        {Big("1.49999999").Round(), "1"},
        {Big("-1.7").Round(), "-1"},
        {Big("1.1").Pow(3), "1.331"},
        {Big("7").Pow(-3), "1"},
        {Big("1.5").Pow(2.0f), "2"},
        {Big("7").Ratio(5, 9), "0.5"},
        {Big("7").Ratio(5, 5), "1"},
        {BigWrapper::Clamp(3, 9, 5), "9"},
        {UINT64_MAX, "18446744073709551615"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value, Big(expected)) << expected;
    const BigWrapper one = Big("1");
    EXPECT_EQ(std::tuple(one.CompareTo(Big("1.00000001")) < 0, one.CompareTo(one), Big("-1").CompareTo(-2) > 0),
              std::tuple(true, 0, true));
}

TEST(BigWrapperTest, RefusesWhatCannotBeHeld) {
    // The fraction is cut before the range is checked, so 2147483647.99 still fits.
    EXPECT_EQ(Big("2147483647.99").TryToI32(), INT32_MAX);
    EXPECT_EQ(Big("-2147483648.99").TryToI32(), INT32_MIN);
    EXPECT_EQ(Big("2147483648").TryToI32(), std::nullopt);
    EXPECT_THROW(Big("-1").ToU64(), std::overflow_error);
    // The result, 10^400, is beyond a double, and the float overload throws. The same number made
    // by the integer overload can be held, and turns into infinity as a float below.
    EXPECT_THROW(Ten(200).Pow(2.0f), std::overflow_error);
    EXPECT_THROW(Big("1") / 0, std::domain_error);
    EXPECT_THROW(Big("1") % 0, std::domain_error);
    EXPECT_EQ(Ten(400).ToF32(), INFINITY);
}

TEST(BigWrapperTest, ShowsAmountsWithUnits) {
    // Units go up by a factor of 1000 and digits are cut, not rounded. Thirteen single letters end
    // with X at 10^39, then pairs begin with KK at 10^42 and, 13 steps later, MK at 10^81. The
    // last of the 13 * 13 pairs, XX, is unit 182 at 10^546, so from 10^549 on a power of ten is
    // written.
    const std::pair<BigWrapper, const char*> cases[] = {
        {-0.5, "0"},
        {-12.7, "-12"},
        {999, "999"},
        {-999, "-999"},
        {1050, "1 K"},
        {1500, "1.5 K"},
        {-1234, "-1.23 K"},
        {999999, "999.99 K"},
        {Ten(39), "1 X"},
        {Ten(42), "1 KK"},
        {Ten(81), "1 MK"},
        {BigWrapper::MaxValue(), "999.99 XX"},
        {Ten(549) * 1.5, "1.5 *10^549"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.ToUnitString(), expected);
}

TEST(BigWrapperTest, SaveTextReadsBack) {
    for (const char* text : {"0", "100", "1.00000001", "123456.789", "0.1", "-2.5", "0.00000001", "-0.00002",
                             "-123456789012345678901234567890123456789012345", "1000000000000000000000000000000"}) {
        // Parse refuses exponents, so very small and very long numbers must be written out in
        // plain digits.
        EXPECT_EQ(Big(text).ToString(), text);
    }
    EXPECT_EQ(Big("-1234.56789").ToString(), "-1234.5679");
}

TEST(BigWrapperTest, ParsesOnlyPlainDecimals) {
    EXPECT_EQ(Big(" +012. "), 12);
    EXPECT_EQ(Big("0.123456789"), Big("0.12345678"));
    EXPECT_THAT([] { Big("1.2.3"); }, ThrowsMessage<FormatError>(StrEq("소수점이 2개 이상 있습니다.")));
    // A point may end the number, as in "12." above, but may not begin it.
    for (const char* text : {"", "-", ".5", "12K", "1.-5", "1e3", "1 2"})
        EXPECT_FALSE(BigWrapper::TryParse(text)) << text;
}

TEST(BigWrapperTest, JsonKeepsTheFractionOnlyWhenWriting) {
    EXPECT_EQ(nlohmann::json(Big("1.5")), "1.5");
    // Reading cuts numbers and strings alike to whole ones and takes null as 0, so 1.5 written and
    // read back becomes 1.
    EXPECT_EQ(nlohmann::json(2.9).get<BigWrapper>(), 2);
    EXPECT_EQ(nlohmann::json("2.5").get<BigWrapper>(), 2);
    EXPECT_EQ(nlohmann::json().get<BigWrapper>(), 0);
    EXPECT_EQ(std::tuple(BigWrapperConverter::CanConvert(typeid(BigWrapper)),
                         BigWrapperConverter::CanConvert(typeid(double))),
              std::tuple(true, false));
}

}  // namespace
}  // namespace lf
