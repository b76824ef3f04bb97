#pragma once

#include <vector>

#include "ui/growth/skills/skill_slot.h"

namespace lf {

class SkillEquipPopupView : public BasePopupView {
public:
    // Decks and active skills count from 1 in the order of the layout, a deck's places from 0.
    std::vector<Toggle*> Toggles = FindAll<Toggle>("Decks");
    std::vector<EquipSkillSlot*> EquipSkillSlots = FindAll<EquipSkillSlot>();
    std::vector<SkillSlot*> ActiveSkillSlots = FindAll<SkillSlot>("Skills");
    Button& ConfirmButton = Find<Button>("Button_Confirm");
};

// Edits working copies of the three skill decks. Only the confirm button keeps the result.
class SkillEquipPopupPresenter : public Presenter<SkillEquipPopupView> {
public:
    struct OnRequestOpenSkillEquipPopup {};
    // Shows another deck for editing.
    struct OnRequestSwitchSkillDeck {
        int SkillDeckIndex = 0;
    };

private:
    void OnInitialize() override;
    void WireSlots();
    void Open();
    void ShowDeck(int deckIndex) const;
    void SetupSkillSlots() const;
    void Confirm();

    // False from the first moment of the closing motion, during which the buttons can still be tapped.
    bool _isEditing = false;
};

}  // namespace lf
