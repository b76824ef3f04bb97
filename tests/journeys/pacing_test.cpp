#include <gmock/gmock.h>

#include "content/quests/main_quest_system.h"
#include "data/tables/database_manager.h"
#include "playtest/bot/bot.h"

namespace lf::playtest {
namespace {

constexpr double Minute = 60;

// The game second at which `key`, or the first one past it, was reached. The bot may not have looked in between.
double TimeOf(const std::map<int, double>& times, int key) {
    const auto reached = times.lower_bound(key);
    return reached == times.end() ? std::numeric_limits<double>::infinity() : reached->second;
}

double ClaimTimeOf(const BotReport& report, const MainQuestDataField& quest) {
    return TimeOf(report.QuestTimes, quest.NextID);
}

// The goals of the later hours are too slow for a test; docs/pacing.md says how they are measured.
TEST(Pacing, LongFirstHourTeachesTheGameAsItsStagesOpenIt) {
    constexpr int HourGoalStage = 120;
    constexpr int LastStageOfChapter = 150;
    Bot bot(DriverOptions{});
    BotReport report;
    for (int minutes = 0; minutes < 60 && report.BestStage < HourGoalStage; ++minutes) report = bot.Play(1.0 / 60);
    ASSERT_GE(report.BestStage, HourGoalStage);
    report = bot.Play(0.1);

    EXPECT_LT(report.BestStage, LastStageOfChapter) << "the first chapter offers no resistance";
    EXPECT_LT(report.LongestTaskSeconds, 10 * Minute);
    for (const auto& [key, quest] : Table<MainQuestDataTable>().Fields) {
        if (quest.GuideOn) EXPECT_LT(ClaimTimeOf(report, quest), 5 * Minute) << "guided quest " << key;
        if (quest.CompletionType == ECompletionType::StageClearWithFirst && quest.CompletionValue <= HourGoalStage) {
            EXPECT_LT(ClaimTimeOf(report, quest) - TimeOf(report.StageTimes, quest.CompletionValue), 5 * Minute)
                << "the chain lags behind stage " << quest.CompletionValue;
        }
    }
    bot.Quit();
    EXPECT_THAT(bot.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace lf::playtest
