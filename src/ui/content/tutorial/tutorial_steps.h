#pragma once

#include <functional>

#include "content/tutorial/tutorial_system.h"
#include "engine/canvas/button.h"

// The steps that screens contribute to the guides. A presenter calls these while it initialises; in a scene without a
// tutorial system they do nothing.
namespace lf::tutorial {

// Points at the quest card with an instruction, until the card is pressed. A null card ends it at once.
Task<> QuestCardStep(Ref<Button> card, int textKey);

// Points at a stat's training button until it is pressed, then waits for the quest's goal. A null button ends it at
// once.
Task<> TrainingStep(Ref<Button> levelUp);

// For a screen whose steps are its own members.
void AddScreenStep(int guideKey, int step, TutorialSystem::Action action);
// Points at the target, without a text, until `until` ends.
Task<> HighlightUntil(SceneObject& target, Task<> until);
// Whether the main quest's goal is reached.
bool IsMainQuestDone();

}  // namespace lf::tutorial
