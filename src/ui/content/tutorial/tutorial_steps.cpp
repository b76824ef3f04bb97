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

void AddQuestCardStep(int guideKey, int step, Button& card, int textKey) {
    AddStep(guideKey, step, [card = Ref(card), textKey]() -> Task<> {
        if (card) co_await Highlight(card->Object(), LthEntry::New(textKey), WaitForSignal(card->Clicked));
    });
}

void AddTrainingStep(int guideKey, Button& levelUp) {
    AddStep(guideKey, 1, [levelUp = Ref(levelUp)]() -> Task<> {
        co_await Delay(SettleSeconds);
        if (levelUp) co_await Highlight(levelUp->Object(), std::nullopt, WaitUntil(IsQuestDone));
    });
}

void AddScreenStep(int guideKey, int step, TutorialSystem::Action action) {
    AddStep(guideKey, step, std::move(action));
}

Task<> HighlightUntil(SceneObject& target, Task<> until) { return Highlight(target, std::nullopt, std::move(until)); }

bool IsMainQuestDone() { return IsQuestDone(); }

}  // namespace lf::tutorial
