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

// Points at an item's slot until it is selected, then at the equip button until the item is worn. `findSlot` may give
// null, which skips the slot; before pointing, `scrollToSlot` brings the slot's list to its top.
void AddEquipSteps(int guideKey, std::function<SceneObject*()> findSlot, std::function<bool()> isSelected,
                   Button& equip, std::function<void()> scrollToSlot);

}  // namespace lf::tutorial
