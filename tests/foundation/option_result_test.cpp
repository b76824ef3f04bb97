/*
 * Pins down how the optional and result types answer in both of their cases, and how they print.
 * Reading an empty option gives a default value, while unwrapping an error result panics, so
 * callers cannot treat the two alike. The last test covers a value computed on first read and
 * number conversions between enums.
 */
#include <map>
#include <memory>

#include <gmock/gmock.h>

#include "contracts/net_error.h"
#include "foundation/enum_utils.h"
#include "foundation/lazy_value.h"
#include "foundation/option.h"
#include "foundation/result.h"

namespace lf {
namespace {

using namespace OptionUtils;

struct Animal {
    // The virtual destructor makes the type polymorphic, so a cast from Animal to Cat can check
    // the real object at run time.
    virtual ~Animal() = default;
};
struct Cat : Animal {};

TEST(OptionTest, HelpersAnswerForBothCases) {
    const IOption<int> three = Some(3);
    const IOption<int> none = None_<int>();
    EXPECT_EQ(std::tuple(IsSome(three), IsNone(three), IsSome(none), IsNone(none)),
              std::tuple(true, false, false, true));
    // Unwrapping an empty option does not throw; it gives the type's default: 0, false or a null
    // pointer.
    EXPECT_EQ(std::tuple(Unwrap(three), Unwrap(none), Unwrap(IOption<bool>()), Unwrap(IOption<Cat*>())),
              std::tuple(3, 0, false, nullptr));
    EXPECT_EQ(SomeValueOr(none, 7), 7);
    EXPECT_EQ(TrySomeValueOr(three, 7), std::pair(3, true));
    EXPECT_EQ(TrySomeValueOr(none, 7), std::pair(7, false));
    // An empty option equals no value, not even the 0 that Unwrap would return for it.
    EXPECT_EQ(std::tuple(Is(Some(5), 5), Is(Some(5), 6), Is(none, 0)), std::tuple(true, false, false));
    EXPECT_EQ(Clone(three), three);
    EXPECT_EQ(Clone(none), none);
    EXPECT_NE(Some(0), none);

    Cat cat;
    Animal animal;
    EXPECT_EQ(Cast<Cat>(Some<Animal*>(&cat)), Some(&cat));
    EXPECT_EQ(Cast<Cat>(Some<Animal*>(&animal)), None_<Cat*>());
    EXPECT_EQ(Cast<Cat>(Some<std::shared_ptr<Animal>>(std::make_shared<Animal>())), None_<std::shared_ptr<Cat>>());
    EXPECT_EQ(Cast<int>(Some(4)), Some(4));
    // Values are not converted: an int is not a long, so the result is None even though 4 would
    // fit.
    EXPECT_EQ(Cast<long>(Some(4)), None_<long>());

    EXPECT_EQ(ToString(three), "IOption.Some<Int32>: 3");
    EXPECT_EQ(ToString(none), "IOption.None<Int32>");
    EXPECT_EQ(ToString(Some<Cat*>(&cat)), "IOption.Some<Cat>: ");
    EXPECT_EQ(ToString(Some(std::string("x"))), "IOption.Some<String>: x");
    const std::string text = "held";
    EXPECT_EQ(ToString(Some(&text)), "IOption.Some<String>: held");
    // Only Some turns a null pointer into None; an option built otherwise may hold one.
    EXPECT_EQ(ToString(IOption<const std::string*>(nullptr)), "IOption.Some<String>: ");
    EXPECT_THAT(ToString(IOption<std::shared_ptr<int>>(nullptr)), testing::EndsWith(">: "));
    EXPECT_THAT(ToString(IOption<const char*>(nullptr)), testing::EndsWith(">: "));
}

TEST(ResultTest, UnwrapNewAndTheirTexts) {
    const IResult<int, NetError> ok = Ok<int>::New(5);
    const IResult<int, NetError> error = Error<NetError>::New(NetError::Ugs::NotFound());
    EXPECT_EQ(ok.Unwrap().Value, 5);
    EXPECT_THAT([&] { (void)error.Unwrap(); },
                testing::ThrowsMessage<PanicException>("Error인 IResult를 Unwrap에 시도했습니다."));
    // Expect hands the error back unchanged, whatever text it is given.
    EXPECT_EQ(error.Expect("ignored"), error);
    using CatResult = IResult<Cat*, NetError>;
    // Unlike Some, Ok keeps a null pointer as its value.
    EXPECT_EQ(CatResult(Ok<Cat*>::New(nullptr)).Value(), nullptr);

    EXPECT_EQ(ok.ToString(), "OK<Int32, NetError>: 5");
    EXPECT_EQ(error.ToString(), "Error<Int32, NetError>: " + NetError::Ugs::NotFound().ToString());
    using UnitResult = IResult<Unit, NetError>;
    EXPECT_EQ(UnitResult(Ok{}).ToString(), "OK<Unit, NetError>: ");
}

enum class EWeekday { Monday = 1, Tuesday = 2 };
enum class ESmall : std::int32_t { One = 1 };

TEST(SmallConversionsTest, LazyValuesAndEnumNumbers) {
    int calls = 0;
    // The first call throws, and that failure is not remembered. The second read runs the function
    // again and gives 40 + 2 = 42, which the third read takes from storage, so the count stays at
    // 2.
    LazyValue<int> lazy([&calls] {
        if (++calls == 1) throw std::runtime_error("not yet");
        return 40 + calls;
    });
    EXPECT_THROW(lazy.Value(), std::runtime_error);
    EXPECT_EQ(lazy.Value(), 42);
    EXPECT_EQ(lazy.Value(), 42);
    EXPECT_EQ(calls, 2);

    // A value set beforehand replaces the function, so neither ForceInit nor Value may run it.
    LazyValue<int> set([] -> int { throw std::logic_error("never called"); });
    set.SetValue(9);
    set.ForceInit();
    EXPECT_EQ(set.Value(), 9);

    EXPECT_EQ(EnumUtils::ConvertEnum<EWeekday>(std::int16_t{2}), EWeekday::Tuesday);
    EXPECT_EQ(EnumUtils::ConvertEnum<EWeekday>(std::uint8_t{1}), EWeekday::Monday);
    EXPECT_EQ(static_cast<int>(EnumUtils::ConvertEnum<EWeekday>(ESmall::One)), 1);
    // The number is not checked against the enumerators: 9 has none and still passes through.
    EXPECT_EQ(static_cast<int>(EnumUtils::ConvertEnum<EWeekday>(9)), 9);
}

}  // namespace
}  // namespace lf
