#pragma once

#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/stage/stage_reward_system.h"
#include "content/missions/mission_system.h"
#include "content/quests/main_quest_system.h"
#include "content/quests/repeat_quest_system.h"
#include "contracts/spawner_events.h"
#include "support/growth_fixture.h"

namespace lf {

// A new player with the quests and missions, and the systems that their goals read.
class QuestFixture : public GrowthFixture {
protected:
    void MakeMoreSystems() override {
        Make<MainQuestSystem>();
        Make<MissionSystem>();
        Make<RepeatQuestSystem>();
        Make<StageRewardSystem>();
        Make<DungeonRewardSystem>();
    }

    static void Kill(int count, bool isBoss = false) {
        for (int i = 0; i < count; ++i) TriggerEvent(spawner_events::OnMonsterDead{.IsBoss = isBoss});
    }

    // The row becomes "defeat so many monsters".
    template <class T>
    void MakeHunt(int key, int goal) {
        EditRow<T>(key, [goal](auto& row) {
            row.CompletionType = ECompletionType::HuntMonster;
            row.CompletionValue = goal;
        });
    }
};

}  // namespace lf
