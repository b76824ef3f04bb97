/*
 * Lets the player rearrange working copies of the skill decks, which SkillSystem holds. Open
 * creates the copies before it draws them; taps then send equip, unequip and switch requests, and
 * the deck events redraw the popup through ShowDeck. Confirm saves first and then closes by way of
 * the close button, whose handler clears the copies.
 */
#include "ui/growth/skills/skill_equip_popup.h"

#include <algorithm>

#include "contracts/progress_events.h"
#include "contracts/stage_events.h"
#include "growth/skills/skill_system.h"

namespace lf {
namespace {

// The deck index is read at the tap and not when the slot is wired, so the request follows the
// deck then in use.
void EquipOrExplainLock(int skillKey) {
    auto& skills = SkillSystem::Instance();
    const CharacterSkill* skill = skills.GetSkill(skillKey);
    if (!skill) return;
    if (skills.IsSkillLock(skillKey)) return ShowSkillLockNotice(skill->Peek());
    TriggerEvent(SkillSystem::OnRequestEquipSkill{skillKey, skills.TempSkillDeckIndex()});
}

}  // namespace

void SkillEquipPopupPresenter::OnInitialize() {
    OnClick(*View().CloseButton(), [this] {
        _isEditing = false;
        SkillSystem::Instance().ClearTempSkillDeck();
    });
    OnClick(*View().BackgroundButton(), [this] { _isEditing = false; });
    OnClick(View().ConfirmButton, [this] { Confirm(); });
    WireSlots();

    const auto showDeck = [this](const auto& event) { ShowDeck(event.SkillDeckIndex); };
    const auto refreshLocks = [this] {
        // A hidden popup needs no refresh, since Open sets the slots up again.
        if (View().IsShow()) SetupSkillSlots();
    };
    Listen<OnRequestOpenSkillEquipPopup>([this] { Open(); });
    Listen<OnRequestSwitchSkillDeck>(showDeck);
    Listen<SkillSystem::OnUpdateSkillDeck>(showDeck);
    Listen<stage_events::OnStageChanged>(refreshLocks);
    Listen<progress_events::OnLevelUpdated>(refreshLocks);
}

void SkillEquipPopupPresenter::WireSlots() {
    for (int deckIndex = 1; const Toggle* toggle : View().Toggles) {
        // The capture keeps the number from before the increment, so the first toggle asks for
        // deck 1 and the second for deck 2. The toggle that turns off is ignored, or it would ask
        // for its own deck as well.
        Observe(toggle->ValueChanged, [request = OnRequestSwitchSkillDeck{deckIndex++}](bool isOn) {
            if (isOn) TriggerEvent(request);
        });
    }
    for (int skillKey = 1; SkillSlot * slot : View().ActiveSkillSlots) {
        OnClick(slot->Button, [key = skillKey++] { EquipOrExplainLock(key); });
    }
    for (EquipSkillSlot* slot : View().EquipSkillSlots) {
        OnClick(slot->UnEquipButton, [slot] {
            const int deckIndex = SkillSystem::Instance().TempSkillDeckIndex();
            TriggerEvent(SkillSystem::OnRequestUnEquipSkill{slot->CurrentSkillKey.Value(), deckIndex});
        });
    }
}

void SkillEquipPopupPresenter::Open() {
    auto& skills = SkillSystem::Instance();
    skills.InitializeTempSkillDeck();
    _isEditing = true;

    const int deckIndex = skills.CurrentSkillDeckIndex.Value();
    // Drawn directly, so that the deck appears even if its toggle is already on and reports no
    // change.
    ShowDeck(deckIndex);
    // Decks count from 1 and the vector from 0: deck 2 is toggle 1. An index outside the layout's
    // toggles throws.
    View().Toggles.at(deckIndex - 1)->SetIsOn(true);
    SetupSkillSlots();
    View().Show();
}

void SkillEquipPopupPresenter::ShowDeck(int deckIndex) const {
    auto& skills = SkillSystem::Instance();
    const SkillSystem::Deck& deck = skills.GetTempSkillDeck(deckIndex);
    for (int place = 0; EquipSkillSlot * slot : View().EquipSkillSlots) {
        const int* key = deck.Find(place++);
        // A place the deck does not hold gets null, which empties what the slot showed for another
        // deck.
        slot->Configuration(key ? skills.GetSkill(*key) : nullptr);
    }
    for (int skillKey = 1; const SkillSlot* slot : View().ActiveSkillSlots) {
        // The deck maps places to skill keys, so a skill is searched for by value.
        const auto holdsSkill = [key = skillKey++](const auto& entry) { return entry.second == key; };
        SetShow(slot->Find("Equipped"), std::any_of(deck.begin(), deck.end(), holdsSkill));
    }
}

void SkillEquipPopupPresenter::SetupSkillSlots() const {
    auto& skills = SkillSystem::Instance();
    for (int skillKey = 1; SkillSlot * slot : View().ActiveSkillSlots) {
        // The key advances before the null check, so a missing skill does not shift the slots
        // after it.
        const CharacterSkill* skill = skills.GetSkill(skillKey++);
        if (!skill) continue;
        slot->SetSkill(*skill);
        slot->SetLock(skill->Peek(), skills.IsSkillLock(skill->Key()));
    }
}

// Closing empties the working copies, so a second confirm would save three empty decks.
void SkillEquipPopupPresenter::Confirm() {
    if (!_isEditing) return;
    // Sent before the close below, because closing clears the copies that are to be saved.
    TriggerEvent(SkillSystem::OnConfirmSkillDeck{SkillSystem::Instance().CurrentSkillDeckIndex.Value()});
    View().CloseButton()->Clicked.Emit();
}

}  // namespace lf
