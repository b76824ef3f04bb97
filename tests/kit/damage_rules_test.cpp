/*
 * Checks the arithmetic of a single blow by calling Resolve and CheckPercentage directly, with no
 * scene objects. Exact cases use chances that cannot fail, while the random parts are counted over
 * many rolls and compared with bounds wide enough for chance.
 */
#include "kit/damage/damage_rules.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace lf {
namespace {

using damage_rules::Resolve;

// Chances count in ten-thousandths, but 10000 itself still fails now and then, as the last test
// shows. Cases that need a sure success therefore ask for twice that.
constexpr int Certain = 20000;

TEST(DamageRules, ALandedHitIsPenetrationThenSkillThenCriticalTiersThenOne) {
    struct Case {
        const char* Name;
        int Defence;
        bool IsSkill;
        std::array<int, 3> Chances;
        bool OnHero;
        int Damage;
        EHitType Hit;
        EDamageType Type;
    };
    using enum EDamageType;
    // Penetration 9 against defence 39 leaves (9 + 1) / (39 + 1), a quarter, so 100 becomes 25 and
    // the flat one makes 26. A critical tier also brings the factors of those below it: 100 x 2 x
    // 3 + 1 = 601. With all three tiers the blocked blow is 25 x 2 x 3 x 4 + 1, again 601.
    const Case cases[] = {
        {"penetration equal to defence", 9, false, {}, false, 101, EHitType::Normal, None},
        {"blocked", 39, false, {}, false, 26, EHitType::Block, None},
        {"skill", 0, true, {}, false, 151, EHitType::Normal, Skill},
        {"critical skill", 0, true, {Certain, 0, 0}, false, 301, EHitType::Normal, Cri},
        {"a tier without the one below", 0, false, {0, Certain, 0}, false, 601, EHitType::Normal, SuperCri},
        {"blocked and critical", 39, false, {Certain, Certain, Certain}, false, 601, EHitType::Block, Superx2Cri},
        {"the hero takes no criticals", 0, true, {Certain, Certain, Certain}, true, 151, EHitType::Normal, None},
    };
    Engine engine;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const AttackStats attacker{
            {.PenetrationPoint = 9}, each.Chances[0], each.Chances[1], each.Chances[2], 0.5, 1, 2, 3};
        const auto outcome = Resolve(100, attacker, each.IsSkill, {.DEFPoint = each.Defence}, each.OnHero);
        EXPECT_EQ(outcome.Damage, each.Damage);
        EXPECT_EQ(outcome.HitType, each.Hit);
        EXPECT_EQ(outcome.DamageType, each.Type);
    }
    EXPECT_EQ(Resolve(0, {}, false, {}, true).Damage, 1);
}

TEST(DamageRules, HitsLandByTheRatioOfHitToMissAndAMissDealsNothing) {
    Engine engine;
    const auto landed = [](int hit, int miss, double base) {
        AttackStats attacker{{.HitPoint = hit}};
        attacker.BaseHitPer = base;
        int count = 0;
        for (int roll = 0; roll < 2000; ++roll) {
            const auto outcome = Resolve(10, attacker, false, {.MissPoint = miss}, false);
            const bool isMiss = outcome.HitType == EHitType::Miss;
            // The flat one is added to landed hits only.
            EXPECT_EQ(outcome.Damage, isMiss ? 0 : 11);
            count += !isMiss;
        }
        return count;
    };
    EXPECT_EQ(landed(0, 0, 0), 2000);
    // The chance is (99 + 1) / (99 + 1 + 100), one half, and a base of 0.25 is added on top. The
    // margin of 70 is over three standard deviations.
    EXPECT_NEAR(landed(99, 100, 0), 1000, 70);
    EXPECT_NEAR(landed(99, 100, 0.25), 1500, 70);
}

TEST(DamageRules, AChanceFallsOneRollShort) {
    Engine engine;
    const auto successes = [](int chance) {
        int count = 0;
        for (int roll = 0; roll < 100'000; ++roll) count += damage_rules::CheckPercentage(chance);
        return count;
    };
    EXPECT_EQ(successes(1), 0);
    const int failures = 100'000 - successes(10000);
    // About ten failures are expected in 100,000 rolls, so both zero and 25 are very unlikely.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, 25);
}

}  // namespace
}  // namespace lf
