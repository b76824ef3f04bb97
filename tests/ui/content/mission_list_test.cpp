#include "ui/content/missions/mission_list.h"

#include "data/tables/database_manager.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

using enum EMissionClassification;

std::size_t MissionsOf(EMissionClassification kind) {
    return static_cast<std::size_t>(std::ranges::count(Table<MissionDataTable>().Fields, kind,
                                                       [](const auto& entry) { return entry.second.MissionType; }));
}

// Making the cards again, for a kind with fewer missions or more, leaves in the scene only the cards of the last call.
TEST_F(ScreenTest, AMissionListMadeAgainHoldsOnlyItsNewCards) {
    auto& list = Layouts::Load("missions/MissionList").RequireComponent<MissionList>();
    for (const EMissionClassification kind : {Daily, Event, Repeat, Daily}) {
        SCOPED_TRACE(static_cast<int>(kind));
        list.CreateCards(kind);
        engine.Step();

        const std::vector<MissionCardEntry> cards = list.GetCards();
        ASSERT_EQ(cards.size(), MissionsOf(kind));
        std::vector<SceneObject*> inScene;
        for (SceneObject* child : cards.front().Card->Object().Parent()->Children()) {
            if (child->Name() == "MissionCard") inScene.push_back(child);
        }
        ASSERT_EQ(inScene.size(), cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(inScene[i], &cards[i].Card->Object());
    }
}

}  // namespace
}  // namespace lf
