/*
 * A bot plays from launch until the diary holds a drawing and as many finished guides as the main
 * quest table lists, or until 300 seconds have passed on the real clock. The launch hook lets the
 * diary listen through a scope. The scope is cleared before the checks, which compare the controls
 * pointed at, guide by guide, with a full expected list.
 */
#include <gmock/gmock.h>

#include "content/quests/main_quest_system.h"
#include "content/tutorial/tutorial_system.h"
#include "data/tables/database_manager.h"
#include "engine/core/scope.h"
#include "growth/drawing/drawing_system.h"
#include "online/reporting/report_queue.h"
#include "playtest/bot/bot.h"
#include "ui/content/tutorial/highlighter.h"

namespace lf::playtest {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr double SecondsPerHour = 3600;
constexpr double AllowedSeconds = 300;
constexpr double SecondsPerLook = 5;

// What a new player was shown, and did.
struct Diary {
    // By guide: the names of the controls pointed at.
    std::map<int, std::vector<std::string>> Steps;
    // Counts completion reports, not distinct guides: a guide reported twice would count twice and
    // break the equality that ends the loop.
    std::size_t FinishedGuides = 0;
    bool HasDrawn = false;

    // The listeners hold this diary's address, so it has to outlive their scope; the test declares
    // the diary first for that.
    void Keep(Scope& scope) {
        // A step is filed under the guide of the main quest current at the moment of the request.
        scope.Listen<HighlighterPresenter::OnRequestShow>([this](const auto& request) {
            Steps[MainQuestSystem::Instance().CurrentMainQuest().GuideKey].push_back(request.Target->Object().Name());
        });
        scope.Listen<drawing_events::OnDrawn>([this] { HasDrawn = true; });
        scope.Observe(ReportQueue::Get().OnReported, [this](EReportKind, const Report& report) {
            if (report.Name == "af_tutorial_completion") ++FinishedGuides;
        });
    }
};

TEST(FirstMinutes, TheBotTakesEveryTutorialStepAndDrawsWithinFiveMinutes) {
    Diary diary;
    Scope keeping;
    Bot bot({.OnLaunch = [&] { diary.Keep(keeping); }});
    const std::size_t guideCount = Table<MainQuestDataTable>().GuideKeys.size();
    const auto seconds = [start = Time::Now(EClock::Real)] { return Time::Now(EClock::Real) - start; };
    // The clock is read between looks, so a look already begun may run past the limit.
    while (seconds() < AllowedSeconds && !(diary.HasDrawn && diary.FinishedGuides == guideCount)) {
        bot.Play(SecondsPerLook / SecondsPerHour);
    }
    keeping.Clear();

    EXPECT_LT(seconds(), AllowedSeconds);
    EXPECT_TRUE(diary.HasDrawn);
    EXPECT_EQ(diary.FinishedGuides, guideCount);
    const std::string card = "BtnInteraction";
    const auto training = ElementsAre(card, "Button_LeveUp", card);
    // A map is walked in key order, so the pairs stand by ascending guide key, not in the order
    // played.
    EXPECT_THAT(diary.Steps,
                ElementsAre(Pair(guides::TrainAttack, training), Pair(guides::TrainHealth, training),
                            Pair(guides::TrainDefense, training),
                            Pair(guides::EquipWeapon, ElementsAre(card, "Item_1", "Button_Equip", card)),
                            Pair(guides::SummonWeapon, ElementsAre(card)), Pair(guides::SummonArmor, ElementsAre(card)),
                            Pair(guides::EquipArmor, ElementsAre(card, "Item_101", "Button_Equip", card))));
    EXPECT_THAT(bot.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace lf::playtest
