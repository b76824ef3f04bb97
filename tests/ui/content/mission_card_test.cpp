#include "ui/content/missions/mission_card.h"

#include <string>

#include "app/localization/localization_manager.h"
#include "contracts/item_keys.h"
#include "data/tables/localization_table.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

// The card writes its reward's amount on a label of its own, in plain digits in every language, and leaves the count
// of its reward slot to the slot, which shows none.
TEST_F(ScreenTest, AMissionCardWritesItsRewardAmountOnItsOwnLabel) {
    auto& card = Layouts::Load("Widgets/MissionCard").RequireComponent<MissionCard>();
    engine.Step();
    LocalizationTextHelper& amount = TextOf(Element(card, "Left/Text_Reward_Count"));
    const Label& slotCount = Element<Label>(card, "Left/Text_Count");

    for (const int count : {7, 1500, 2500000}) {
        SCOPED_TRACE(count);
        card.SetReward(item_keys::Gold, count);
        for (const LanguageColumn& column : LanguageColumns) {
            LocalizationManager::SetLanguage(column.Language);
            EXPECT_EQ(amount.Text(), std::to_string(count)) << column.Name;
        }
        EXPECT_TRUE(amount.Object().IsActiveInHierarchy());
        EXPECT_NE(slotCount.Text(), std::to_string(count));
        EXPECT_FALSE(slotCount.Object().IsActiveInHierarchy());
    }
}

}  // namespace
}  // namespace lf
