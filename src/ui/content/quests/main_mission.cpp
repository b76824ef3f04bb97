/*
 * Keeps the card in step with the main quest system and answers presses on it. Setup draws the
 * card at the start and again after each quest change, or hides it when there is no completion
 * checker. A press first tries to claim through TryNext, and only a refusal sends the quest's
 * completion type to the opener. The same card also serves the tutorial system, through a table
 * that ties a guide and a step to a member function.
 */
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

// Ties one step of a guide to the member that runs it. Inside the presenter's members the name
// CardStep means the method, not this struct.
struct CardStep {
    int guideKey;
    int step;
    Task<> (MainMissionPresenter::*action)();
};

// Step 0 sends the player off from the card. The later step, 2 for the training guides and 3 for
// the equipping ones, brings the player back to it with ClaimText. The summoning guides have only
// step 0 here.
constexpr CardStep CardSteps[] = {
    {guides::TrainAttack, 0, &MainMissionPresenter::TutorialSystem_01_00},
    {guides::TrainAttack, 2, &MainMissionPresenter::TutorialSystem_01_02},
    {guides::TrainHealth, 0, &MainMissionPresenter::TutorialSystem_02_00},
    {guides::TrainHealth, 2, &MainMissionPresenter::TutorialSystem_02_02},
    {guides::TrainDefense, 0, &MainMissionPresenter::TutorialSystem_03_00},
    {guides::TrainDefense, 2, &MainMissionPresenter::TutorialSystem_03_02},
    {guides::EquipWeapon, 0, &MainMissionPresenter::TutorialSystem_07_00},
    {guides::EquipWeapon, 3, &MainMissionPresenter::TutorialSystem_07_03},
    {guides::SummonWeapon, 0, &MainMissionPresenter::TutorialSystem_08_00},
    {guides::SummonArmor, 0, &MainMissionPresenter::TutorialSystem_09_00},
    {guides::EquipArmor, 0, &MainMissionPresenter::TutorialSystem_10_00},
    {guides::EquipArmor, 3, &MainMissionPresenter::TutorialSystem_10_03},
};

}  // namespace

void MainMissionPresenter::OnInitialize() {
    OnClick(View().InteractionButton, [this] { InteractionButton_OnClicked(); });
    // Without a tutorial system the card still works, only with no guide steps.
    if (auto* tutorials = TutorialSystem::TryGetInstance()) {
        for (const auto& [guideKey, step, action] : CardSteps) {
            tutorials->AddTutorialAction(guideKey, step, [this, action, view = Ref(View())] {
                // The action runs later than this registration, so the view is tested at the time
                // of the call. If it is gone, the step gets a null button and text 0, and the
                // presenter is not touched.
                return view ? (this->*action)() : tutorial::QuestCardStep(nullptr, 0);
            });
        }
    }
    Observe(MainQuestSystem::Instance().OnQuestChanged(), [this] { Setup(); });
    Setup();
}

void MainMissionPresenter::Setup() {
    const MainQuestSystem& quests = MainQuestSystem::Instance();
    // Tested first, because the checker is dereferenced below.
    if (!quests.CompletionChecker()) return View().Hide();

    const MainQuestDataField& quest = quests.CurrentMainQuest();
    View().Number.SetFormat(quest.Key);
    View().ShowQuest(GoalTitle(quest.MissionName, quest.Completion()), quest.RewardItem, quest.RewardCount,
                     *quests.CompletionChecker());
}

void MainMissionPresenter::InteractionButton_OnClicked() {
    MainQuestSystem& quests = MainQuestSystem::Instance();
    View().PlayClickEffect();
    // The completion type is read only after a failed claim, so it belongs to the quest that still
    // has to be worked on.
    if (!quests.TryNext()) {
        TriggerEvent(CompletionOpenerPresenter::OnRequestOpen{quests.CurrentMainQuest().CompletionType});
    }
}

// All the guide steps below share the same button and differ only in their text.
Task<> MainMissionPresenter::CardStep(int textKey) {
    return tutorial::QuestCardStep(View().InteractionButton, textKey);
}

Task<> MainMissionPresenter::TutorialSystem_01_00() { return CardStep(GoTrainText); }
Task<> MainMissionPresenter::TutorialSystem_01_02() { return CardStep(ClaimText); }
Task<> MainMissionPresenter::TutorialSystem_02_00() { return CardStep(GoTrainText); }
Task<> MainMissionPresenter::TutorialSystem_02_02() { return CardStep(ClaimText); }
Task<> MainMissionPresenter::TutorialSystem_03_00() { return CardStep(GoTrainText); }
Task<> MainMissionPresenter::TutorialSystem_03_02() { return CardStep(ClaimText); }
Task<> MainMissionPresenter::TutorialSystem_07_00() { return CardStep(GoEquipWeaponText); }
Task<> MainMissionPresenter::TutorialSystem_07_03() { return CardStep(ClaimText); }
Task<> MainMissionPresenter::TutorialSystem_08_00() { return CardStep(GoSummonText); }
Task<> MainMissionPresenter::TutorialSystem_09_00() { return CardStep(GoSummonText); }
Task<> MainMissionPresenter::TutorialSystem_10_00() { return CardStep(GoEquipArmorText); }
Task<> MainMissionPresenter::TutorialSystem_10_03() { return CardStep(ClaimText); }

}  // namespace lf
