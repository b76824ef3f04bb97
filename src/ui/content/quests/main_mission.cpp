#include "ui/content/quests/main_mission.h"

#include "content/completion/goal_title.h"
#include "content/quests/main_quest_system.h"
#include "ui/content/quests/completion_opener.h"
#include "ui/content/tutorial/tutorial_steps.h"

namespace lf {
namespace {

constexpr int GoTrainText = 20025;
constexpr int ClaimText = 20026;
constexpr int GoEquipWeaponText = 20027;
constexpr int GoEquipArmorText = 20028;
constexpr int GoSummonText = 20029;

struct CardStep {
    int guideKey;
    int step;
    int textKey;
};

constexpr CardStep CardSteps[] = {
    {guides::TrainAttack, 0, GoTrainText},       {guides::TrainAttack, 2, ClaimText},
    {guides::TrainHealth, 0, GoTrainText},       {guides::TrainHealth, 2, ClaimText},
    {guides::TrainDefense, 0, GoTrainText},      {guides::TrainDefense, 2, ClaimText},
    {guides::EquipWeapon, 0, GoEquipWeaponText}, {guides::EquipWeapon, 3, ClaimText},
    {guides::SummonWeapon, 0, GoSummonText},     {guides::SummonArmor, 0, GoSummonText},
    {guides::EquipArmor, 0, GoEquipArmorText},   {guides::EquipArmor, 3, ClaimText},
};

}  // namespace

void MainMissionPresenter::OnInitialize() {
    OnClick(View().InteractionButton, [this] { ClaimOrOpen(); });
    for (const auto& [guideKey, step, textKey] : CardSteps) {
        tutorial::AddQuestCardStep(guideKey, step, View().InteractionButton, textKey);
    }
    Observe(MainQuestSystem::Instance().OnQuestChanged(), [this] { Setup(); });
    Setup();
}

void MainMissionPresenter::Setup() {
    const MainQuestSystem& quests = MainQuestSystem::Instance();
    if (!quests.CompletionChecker()) return View().Hide();

    const MainQuestDataField& quest = quests.CurrentMainQuest();
    View().Number.SetFormat(quest.Key);
    View().ShowQuest(GoalTitle(quest.MissionName, quest.Completion()), quest.RewardItem, quest.RewardCount,
                     *quests.CompletionChecker());
}

void MainMissionPresenter::ClaimOrOpen() {
    MainQuestSystem& quests = MainQuestSystem::Instance();
    View().PlayClickEffect();
    if (!quests.TryNext()) {
        TriggerEvent(CompletionOpenerPresenter::OnRequestOpen{quests.CurrentMainQuest().CompletionType});
    }
}

}  // namespace lf
