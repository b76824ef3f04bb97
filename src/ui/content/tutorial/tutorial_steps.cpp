#include "ui/content/tutorial/tutorial_steps.h"

#include "content/quests/main_quest_system.h"
#include "engine/core/waits.h"
#include "ui/content/tutorial/highlighter.h"

namespace lf::tutorial {
namespace {

// For the screen that the step before has opened to come to rest.
constexpr double SettleSeconds = 0.5;

void AddStep(int guideKey, int step, TutorialSystem::Action action) {
    if (auto* system = TutorialSystem::TryGetInstance()) system->AddTutorialAction(guideKey, step, std::move(action));
}

bool IsQuestDone() { return MainQuestSystem::Instance().CanNext(); }

Task<> Highlight(SceneObject& target, std::optional<LthEntry> text, Task<> until) {
    if (until.IsDone()) co_return;

    TriggerEvent(HighlighterPresenter::OnRequestShow{RectOf(target), std::move(text)});
    const Subscription hide([] { TriggerEvent(HighlighterPresenter::OnRequestHide{}); });
    co_await until;
}

}  // namespace

Task<> QuestCardStep(Ref<Button> card, int textKey) {
    if (card) co_await Highlight(card->Object(), LthEntry::New(textKey), WaitForSignal(card->Clicked));
}

Task<> TrainingStep(Ref<Button> levelUp) {
    if (!levelUp) co_return;
    co_await Delay(SettleSeconds);
    if (!levelUp) co_return;
    // The press that ends the pointing also buys its level, and the quest may ask for more than one.
    co_await Highlight(levelUp->Object(), std::nullopt, WaitForSignal(levelUp->Clicked));
    co_await WaitUntil([&levelUp] { return !levelUp || IsQuestDone(); });
}

void AddScreenStep(int guideKey, int step, TutorialSystem::Action action) {
    AddStep(guideKey, step, std::move(action));
}

Task<> HighlightUntil(SceneObject& target, Task<> until) { return Highlight(target, std::nullopt, std::move(until)); }

bool IsMainQuestDone() { return IsQuestDone(); }

}  // namespace lf::tutorial
