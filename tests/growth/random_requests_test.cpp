/*
 * Fires thousands of random requests at the inventory, hero and sanctuary systems and checks two
 * rules: no balance ever drops below zero, and a restart brings back the same state as a scene
 * change. Three methods return lists of requests, which the test joins and picks from with a
 * seeded dice. Snapshot turns the whole state into text, so that two moments can be compared. Many
 * requests are meant to be refused, because their counts are zero or negative or their price is
 * out of reach.
 */
#include "data/tables/buff_table.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "growth/inventory/item_upgrade.h"
#include "growth/inventory/option_roller.h"
#include "support/growth_fixture.h"

namespace lf {
namespace {

// A player who asks for everything at random, whether or not it can be paid for.
class RandomRequestsTest : public GrowthFixture, public testing::WithParamInterface<int> {
protected:
    using Request = std::function<void()>;

    // Both ends are included: Range stops before its upper bound, so Between(0, 2) gives 0, 1 or
    // 2.
    int Between(int min, int max) { return _dice.Range(min, max + 1); }

    template <class T>
    const typename T::Field& AnyRow() {
        // Each row is equally likely. The table must not be empty, as the upper bound would then
        // be -1.
        const auto& rows = Table<T>().Fields;
        return std::next(rows.begin(), Between(0, static_cast<int>(rows.size()) - 1))->second;
    }

    BaseItem& AnyItem(const std::function<bool(const BaseItem&)>& fits) {
        // Draws again until an item fits, so at least one row has to satisfy the condition. The
        // number of draws varies, but it is the same for the same seed.
        while (true) {
            if (BaseItem& item = Item(AnyRow<ItemDataTable>().Key); fits(item)) return item;
        }
    }

    BaseItem& AnyItem(EItemTypes type) {
        return AnyItem([type](const BaseItem& item) { return item.ItemType() == type; });
    }

    BaseItem& AnyWearable() {
        return AnyItem([](const BaseItem& item) { return item.IsEquipment() || item.IsAccessorie(); });
    }

    // A keen player keeps raising his best piece with options, which is how gates and option slots are reached.
    BaseItem& BestItemWithOptions() {
        // The random start matters while nothing has been raised yet. With every level at 0 no
        // item beats it, so the choice stays random. Later the highest level wins, and the first
        // in table order among equals that beat the start.
        BaseItem* best = &AnyItem([](const BaseItem& item) { return item.Peek().OptionHave; });
        for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
            if (BaseItem& item = Item(key); row.OptionHave && item.Level().Value() > best->Level().Value())
                best = &item;
        }
        return *best;
    }

    std::vector<Request> InventoryRequests() {
        using Inv = InventorySystem;
        const auto enchant = [](BaseItem& item) {
            // At a gate this call pays the price, so it has to come before the enchant request.
            // Where the gate cannot be paid, no request is sent.
            if (!Inventory().CanUnlock(item, item.LockLevel().Value())) return;
            TriggerEvent(Inv::OnRequestEnchantItem{item.ItemType(), item.Key()});
        };
        // The requests outlive this method, so the local enchant is captured by value, while the
        // reference capture serves for reaching the fixture. For the re-roll, Between(0, 31)
        // covers every way to hold five slots, from none to all.
        return {
            [&] { Give(AnyRow<ItemDataTable>().Key, Between(1, 30)); },
            [&] {
                Give(AnyItem([](auto& item) { return item.Key() > item_keys::SkillBookBase; }).Key(), Between(1, 300));
            },
            [&] { Give(Between(0, 1) ? item_keys::Gold : item_keys::Exp, Between(1, 2000)); },
            [&] { Inventory().RemoveItems(AnyRow<ItemDataTable>().Key, Between(-5, 100), "test"); },
            [&] { Inventory().EquipItem(AnyWearable()); },
            [&] { Inventory().UnequipItem(AnyWearable()); },
            [&, enchant] { enchant(AnyWearable()); },
            [&, enchant] { enchant(AnyItem(EItemTypes::Pet)); },
            [&] { TriggerEvent(Inv::OnRequestCombineItem{{}, AnyWearable().Key(), Between(-1, 5)}); },
            [&] { TriggerEvent(Inv::OnRequestCombineItemAll{AnyWearable().ItemType(), item_keys::FirstWeapon}); },
            [&] { Inventory().UseItem(AnyItem(EItemTypes::RandomBox).Key(), Between(-1, 20)); },
            [&] {
                BaseItem& item = AnyWearable();
                // The old stats come off before the option changes, since afterwards the item
                // could no longer tell what it had added. They go back on only if the item is in
                // force, or an item left in the bag would strengthen the hero.
                item.RemoveStatModify();
                item.SwitchStatOption(Between(0, 4), AnyRow<StatOptionDataTable>().Key);
                if (Inventory().IsInForce(item.Key())) item.AddStatModify();
            },
            // The screens' ways: the upgrade pays copies, origin stones and gates, the re-roll smelting stones.
            [&] {
                item_upgrade::Apply(AnyItem(
                    [](const BaseItem& item) { return item.IsEquipment() || item.IsAccessorie() || item.IsPet(); }));
            },
            [&] { item_upgrade::Apply(BestItemWithOptions()); },
            [&, enchant] { enchant(BestItemWithOptions()); },
            [&] { OptionRoller().Roll(BestItemWithOptions(), OptionRoller::Held(Between(0, 31))); },
            [&] { PetSystem::Instance().EquipPet(AnyItem(EItemTypes::Pet).Key()); },
            [&] { PetSystem::Instance().UnequipPet(AnyItem(EItemTypes::Pet).Key()); },
            [&] { PetSystem::Instance().ConfirmPetDeck(); },
        };
    }

    std::vector<Request> HeroRequests() {
        return {
            [&] { StatSystem::Instance().LevelUp(); },
            [&] {
                const EStats stat = AnyRow<GrowthDataTable>().Stat_Type;
                const auto bulk = static_cast<EPlayerStatLevelType>(Between(0, 2));
                // The price is asked for just before the request, so that the event carries the
                // cost of the current level. Whether it can be paid is left to the system.
                const BigWrapper cost = GrowthStatSystem::Instance().GetStatNextCost(stat, bulk);
                TriggerEvent(GrowthStatSystem::OnRequestGrowthStatLevelUp{stat, ToInt(bulk), cost});
            },
            [&] {
                // The range reaches below zero so that requests for -1 and 0 points occur as well.
                const int points = Between(-1, 10);
                const EStats stat = AnyRow<LevelUpStatDataTable>().Stat_Type;
                TriggerEvent(LevelupStatSystem::OnRequestLevelUpStatLevelUp{stat, points, points});
            },
            [&] { LevelupStatSystem::Instance().ResetLevel(AnyRow<LevelUpStatDataTable>().Stat_Type); },
            [&] { TriggerEvent(AdvancementSystem::OnCompleteAdvancement{Between(0, 33)}); },
            [&] { TriggerEvent(SkillSystem::OnRequestLevelUpSkill{AnyRow<SkillDataTable>().Key}); },
            [&] { BuffSystem::Instance().ActivateCumulativeBuff(AnyRow<BuffDataTable>().Key); },
            [&] { BuffSystem::Instance().RequestActiveHotTimeFreeBuff(); },
            [&] { Time::ShiftDateTime(std::chrono::minutes(Between(0, 30))); },
        };
    }

    std::vector<Request> SanctuaryRequests() {
        // Later requests copy this small function, because it is a local that is gone when they
        // run.
        const auto anyDraw = [&] { return Row<DrawingDataTable>(Between(1, 5)).DrawingList; };
        return {
            [=] { TriggerEvent(DrawingSystem::OnRequestDrawing{anyDraw(), EDrawingCountType::Gacha_1}); },
            [=] { TriggerEvent(DrawingSystem::OnRequestAdsDrawing{anyDraw(), EDrawingCountType::Gacha_10}); },
            [=] { TriggerEvent(DrawingSystem::OnRequestFreeDrawing{anyDraw(), EDrawingCountType::Gacha_1}); },
            [=] { DrawingSystem::Instance().GetDrawingLevelReward(anyDraw()); },
            [&] { AltarSystem::TryDraw(static_cast<EAltarGrade>(Between(1, 3)), Between(0, 1)); },
            [&] { AltarSystem::Instance().TryUpgrade(AnyRow<AltarDataTable>().Key, Between(-1, 10)); },
            [&] { TriggerEvent(ArtifactSystem::OnRequestLevelUpArtifactItem{AnyRow<ArtifactDataTable>().Key}); },
            [&] { ArtifactSystem::Instance().SellSurplus(AnyRow<ArtifactDataTable>().Key); },
            [&] { SlateSystem::Instance().TryLevelUp(AnyRow<SlateDataTable>().Key); },
            [&] { EssenceSystem::Instance().TryUnlock(); },
            [&] { EssenceSystem::Instance().TryChangeStat(Between(1, 5), AnyRow<EessenceDataTable>().Key); },
            [&] { EssenceSystem::Instance().EssencePreset.Set(Between(1, 5)); },
        };
    }

    static bool IsAnyBalanceNegative() {
        // The whole item table is searched and not just the items touched by the last request, as
        // one request can change several stocks. Artifacts and stat points are kept outside that
        // table and need their own checks.
        const auto isItemNegative = [](const auto& row) { return Item(row.first).Quantity().Value() < 0; };
        const auto isArtifactNegative = [](const ArtifactItem* artifact) { return artifact->Quantity().Value() < 0; };
        return std::ranges::any_of(Table<ItemDataTable>().Fields, isItemNegative) ||
               std::ranges::any_of(ArtifactSystem::Instance().ArtifactItemList(), isArtifactNegative) ||
               StatSystem::Instance().StatPoint().Value() < 0;
    }

    // Every item and every stat, a line each.
    std::string Snapshot() {
        // Both snapshots of a round begin with the same short step, so work left over from the
        // scene change or the restart settles before the state is read.
        engine->StepFor(0.2);
        std::string text;
        // Walking the table, and not just the owned items, puts items with nothing in stock into
        // the text too. One line for each entry makes a mismatch point at the item or stat that
        // differs.
        for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
            const BaseItem& item = Item(key);
            text += fmt::format("\nitem {}: {} at level {}, gate {}, owned {}, in force {}, options", key,
                                item.Quantity().Value(), item.Level().Value(), item.LockLevel().Value(),
                                item.CanUse().Value(), Inventory().IsInForce(key));
            for (const auto& [slot, option] : item.StatOptions()) text += fmt::format(" {}:{}", slot, option);
        }
        for (const ArtifactItem* artifact : ArtifactSystem::Instance().ArtifactItemList()) {
            text += fmt::format("\nartifact: {} at level {}", artifact->Quantity().Value(), artifact->Level().Value());
        }
        text += ProgressSnapshot();
        const StatSystem& hero = StatSystem::Instance();
        for (const auto& [stat, value] : hero.GetStats())
            text += fmt::format("\n{}: {}", ToText(stat), value.GetValue());
        // These values are held apart from the stat list above, so they are added separately. A
        // restart that restored the stats but not the hit points would show here.
        for (const auto* value : {&hero.Level(), &hero.StatPoint(), &hero.FinalDamage(), &hero.HP(), &hero.DEF(),
                                  &hero.HitPoint(), &hero.MissPoint(), &hero.PenetrationPoint()}) {
            text += "\n" + value->Value().ToString();
        }
        return text;
    }

    // What the stats do not show: the levels and allowances behind them.
    static std::string ProgressSnapshot() {
        std::string text;
        for (const auto& [key, row] : Table<SkillDataTable>().Fields) {
            text += fmt::format("\nskill {}: {}", key, SkillSystem::Instance().GetSkill(key)->Level().Value());
        }
        for (const auto& [key, row] : Table<GrowthDataTable>().Fields) {
            text += fmt::format("\ntraining {}: {}", key, GrowthStatSystem::Instance().GetStatLevel(row.Stat_Type));
        }
        for (const auto& [stat, record] : LevelupStatSystem::Instance().LevelUpStats()) {
            text += fmt::format("\npoints {}: {}", ToText(stat), record.Level().Value());
        }
        text += fmt::format("\nadvancement {}", AdvancementSystem::Instance().CurrentAdvancement().Value());
        const DrawingSystem& drawing = DrawingSystem::Instance();
        for (const auto& [key, row] : Table<DrawingDataTable>().Fields) {
            const EDrawingItemTypes type = row.DrawingList;
            // A drawing type may have no level or exp property. The null is then written as 0, so
            // the line keeps its shape.
            const auto* level = drawing.GetDrawingLevelReactiveProperty(type);
            const auto* exp = drawing.GetDrawingExpReactiveProperty(type);
            text += fmt::format("\ndrawing {}: level {} exp {} reward {} free {} ads {}", key,
                                level ? level->Value() : 0, exp ? exp->Value() : 0, drawing.IsDrawingLevelReward(type),
                                drawing.GetFreeDrawCount(type), drawing.GetAdsDrawCount(type));
        }
        for (const auto& [key, altar] : AltarSystem::Instance().Altars())
            text += fmt::format("\naltar {}: {}", key, altar.Level());
        for (const auto& [key, row] : Table<SlateDataTable>().Fields) {
            text += fmt::format("\nslate {}: {}", key, SlateSystem::Instance().GetSlatePlayData(key).Level());
        }
        const EssenceSystem& essences = EssenceSystem::Instance();
        text += fmt::format("\nessence preset {}", essences.EssencePreset.Value());
        for (const auto& [key, row] : Table<EessenceDataTable>().Fields) {
            text += fmt::format("\nessence {}: open {}", key, essences.GetEssenceMetadata(key).IsUnlocked());
            // Presets are numbered from 1, so the loop includes PresetCount itself.
            for (int preset = 1; preset <= EssenceSystem::PresetCount; ++preset) {
                text += fmt::format(" {}", essences.GetEssencePlayData(preset, key).StatKey());
            }
        }
        const BuffSystem& buffs = BuffSystem::Instance();
        // The end is written as a fixed moment. The time left would shrink between the two
        // snapshots and make equal states look different.
        for (const auto& [key, end] : buffs.ActiveBuffs()) text += fmt::format("\nbuff {} until {}", key, end.Ticks);
        for (const auto& [key, left] : buffs.AdsRemains()) text += fmt::format("\nbuff {} ads {}", key, left);
        for (const auto& [key, left] : buffs.BuffFreeRemains()) text += fmt::format("\nbuff {} free {}", key, left);
        text += "\npets";
        // The keys are written in deck order, so a deck that comes back with its pets rearranged
        // counts as a difference.
        for (int key : PetSystem::Instance().ConfirmedPetDeck()) text += fmt::format(" {}", key);
        return text;
    }

private:
    // The seed is the test parameter, so the same choices are made again when a failing seed is
    // repeated.
    RandomSource _dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomRequestsTest, NoBalanceGoesNegativeAndARestartEqualsASceneChange) {
    constexpr int Rounds = 4;
    constexpr int RequestsPerRound = 1000;
    StartScene();
    // Taken before the first request, as the measure for the progress check at the end.
    const BigWrapper startingDamage = StatSystem::Instance().FinalDamage().Value();
    std::vector<Request> requests;
    // The groups are joined in this order, and the kind in a failure message is an index into the
    // joined list. The 19 inventory requests are 0 to 18, the 9 hero requests are 19 to 27, and
    // the sanctuary follows from 28.
    for (const auto& group : {InventoryRequests(), HeroRequests(), SanctuaryRequests()}) {
        requests.insert(requests.end(), group.begin(), group.end());
    }

    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < RequestsPerRound; ++i) {
            const int kind = Between(0, static_cast<int>(requests.size()) - 1);
            requests[kind]();
            // About one request in three is followed by an engine step, so several often fall
            // between two steps and meet each other's unfinished work.
            if (Between(0, 2) == 0) engine->Step();
            // Checked after each request, so the message names the one after which a balance was
            // first seen below zero.
            ASSERT_FALSE(IsAnyBalanceNegative()) << "round " << round << ", request " << i << " of kind " << kind;
        }
        // The scene change comes first and its state becomes the expectation for the restart. The
        // next round goes on from the restarted game, so an error in loading would also carry into
        // later requests.
        ChangeScene();
        const std::string afterSceneChange = Snapshot();
        RestartGame();
        ASSERT_EQ(Snapshot(), afterSceneChange) << "round " << round;
    }
    // Without this check the test would pass even if nearly every request were refused, since
    // nothing would then change or go negative.
    EXPECT_GT(StatSystem::Instance().FinalDamage().Value(), startingDamage * 100) << "the requests achieved too little";
}

// Each seed runs all four rounds of 1000 requests with its own sequence.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRequestsTest, testing::Values(1, 2));

}  // namespace
}  // namespace lf
