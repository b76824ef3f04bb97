/*
 * Shows the essence slots of one preset, and lets the player open slots and re-roll their options.
 * Two fields steer it: the preset shown and the slot selected for a re-roll. A change of preset,
 * by opening the page or by a preset toggle, redraws the slots and drops the selection. Unlocks
 * and re-rolls are decided by the essence system; a refusal shows the shortage notice and leaves
 * the slots as they are.
 */
#include "ui/growth/sanctuary/essence_tab.h"

#include "app/sound/sound_type.h"
#include "data/tables/database_manager.h"
#include "growth/sanctuary/essence_system.h"
#include "growth/stats/stats_extensions.h"
#include "ui/growth/sanctuary/shortage.h"

namespace lf {

namespace {

constexpr char PageRedDot[] = "SANCTUARY_ESSENCE";

EssenceSystem& Essences() { return EssenceSystem::Instance(); }

void UpdateRedDot() { SetRedDot(PageRedDot, Essences().CanUnlock()); }

// The presets' toggles are named after their number, as in "Preset_3".
int PresetOf(const Toggle& toggle) {
    // Only the last character is read, so a preset's number must be a single digit: '3' - '0'
    // gives 3. An empty name gives 0.
    const std::string& name = toggle.Object().Name();
    return name.empty() ? 0 : name.back() - '0';
}

void Celebrate(const EssenceToggleHelper& toggle) {
    toggle.Flash();
    SoundTypeUtils::TryPlay(ESoundType::Success);
}

}  // namespace

void EssenceToggleHelper::SetLocked(bool isLocked) const {
    // This state doubles as the record of the lock, since IsLocked reads it back; turning the
    // selector off for another reason would make the slot count as locked.
    Selector.SetInteractable(!isLocked);
    _option.SetActive(!isLocked);
    _lockIcon.SetActive(isLocked);
    UnlockButton.Object().SetActive(isLocked);
}

void EssenceToggleHelper::ShowOption(const StatOptionDataField& option) const {
    const Color color = GradeUtils::GetColor(option.Grade);
    _gradeFrame.SetTint(color);
    // The flash gets its colour here, so ShowOption must run before Flash for the burst to match a
    // new option.
    _flash.SetStartColor(color);
    _grade.TMPText().SetTint(color);
    _grade.SetLocalizeID(GradeUtils::ToLocalizationKey(option.Grade));
    _stat.SetLocalizeID(option.Name, StatsExtensions::GetPercent(option.StatType, option.LevelUpStat));
}

void EssenceTapPresenter::OnInitialize() {
    for (const auto& [key, row] : Table<EessenceDataTable>().Fields) {
        EssenceToggleHelper& toggle = View().EssenceToggles.Take();
        // The key comes before SetupEssenceToggle, which works out the slot's place from it.
        toggle.SetKey(key);
        toggle.Name.SetLocalizeID(row.Name);
        SetupEssenceToggle(toggle);
    }

    OnClick(View().OptionChangeButton, [this] { ChangeOption(); });
    OnShown([this] { ChangePreset(); });
    Observe(View().EssenceGroup.OnToggleChanged, [this](const Toggle* switchedOn) { ChangePreset(switchedOn); });
    UpdateRedDot();
}

const EessenceDataField& EssenceTapPresenter::PeekDB(const EssenceToggleHelper& toggle) {
    return Row<EessenceDataTable>(toggle.Key());
}

const EssenceMetadata& EssenceTapPresenter::PeekMetadata(const EssenceToggleHelper& toggle) {
    return Essences().GetEssenceMetadata(toggle.Key());
}

void EssenceTapPresenter::SetupEssenceToggle(EssenceToggleHelper& toggle) {
    // Keys count from 1 and places from 0, so key 3 goes to place 2.
    RectOf(toggle).SetProperty("place", toggle.Key() - 1);
    // Switching a slot off passes null, which also disables the re-roll button.
    Observe(toggle.Selector.ValueChanged, [this, &toggle](bool isOn) { Select(isOn ? &toggle : nullptr); });
    OnClick(toggle.UnlockButton, [this, &toggle] { Unlock(toggle); });
}

void EssenceTapPresenter::Select(const EssenceToggleHelper* toggle) {
    _selectedToggle = toggle;
    CostButton& button = View().OptionChangeButton;
    button.SetInteractable(toggle != nullptr);
    if (!toggle) return;
    const EessenceDataField& row = PeekDB(*toggle);
    button.SetupCost(row.OptionChange_NeedItemID, BigWrapper(row.OptionChange_NeedItem_Cnt));
}

void EssenceTapPresenter::ChangePreset() {
    const int target = Essences().EssencePreset.Value();
    const char digit = std::to_string(target).front();
    for (Toggle* toggle : View().EssenceGroup.Toggles()) {
        // Toggles are matched by the last character of their name, the counterpart of PresetOf, so
        // this too relies on single-digit presets.
        if (toggle->Object().Name().ends_with(digit)) {
            toggle->SetIsOn(true);
            break;
        }
    }
    // Set and redrawn here rather than left to the group's observer, so that the slots are brought
    // up to date even if the right toggle was on already.
    _selectedGroup = target;
    RefreshSlots();
    Unselect();
}

void EssenceTapPresenter::ChangePreset(const Toggle* switchedOn) {
    // With no toggle switched on there is no new preset, so the one shown stays.
    if (!switchedOn) return;
    _selectedGroup = PresetOf(*switchedOn);
    RefreshSlots();
    Unselect();
    // Stored last, when the page already shows the new preset with nothing selected.
    Essences().EssencePreset.Set(_selectedGroup);
}

// With no slot selected, so that a stray tap cannot roll away an option that the player has not looked at.
void EssenceTapPresenter::Unselect() {
    // Switched off without notice, because the ValueChanged observer would otherwise call Select a
    // second time.
    if (_selectedToggle) _selectedToggle->Selector.SetIsOnWithoutNotify(false);
    Select(nullptr);
}

void EssenceTapPresenter::UpdateEssenceToggle(const EssenceToggleHelper& toggle) const {
    const EssenceMetadata& slot = PeekMetadata(toggle);
    toggle.SetLocked(!slot.IsUnlocked());
    // Slots open in the order of their keys. If 3 is the last one unlocked, slots 1 to 3 show
    // their options, slot 4 shows a price, and from slot 5 on the button that SetLocked has just
    // activated is hidden again.
    if (slot.IsUnlocked()) {
        toggle.ShowOption(Essences().GetEssencePlayData(_selectedGroup, slot.Key()).StatPeek());
    } else if (slot.Key() == Essences().LastUnlockedKey() + 1) {
        const EessenceDataField& row = PeekDB(toggle);
        toggle.UnlockButton.SetupCost(row.Unlock_NeedItemID, BigWrapper(row.LevelUp_NeedItem_Cnt));
    } else {
        toggle.UnlockButton.Object().Hide();
    }
}

void EssenceTapPresenter::RefreshSlots() const {
    for (const EssenceToggleHelper* toggle : View().EssenceToggles.Shown()) UpdateEssenceToggle(*toggle);
}

void EssenceTapPresenter::Unlock(const EssenceToggleHelper& toggle) const {
    // TryUnlock is not told which slot to open; the tapped one fits because only the slot after
    // the last unlocked one offers its button.
    if (!Essences().TryUnlock()) return ShowShortage();
    // All slots are redrawn, not just the opened one, since the price now moves on to the next
    // slot.
    RefreshSlots();
    UpdateRedDot();
    Celebrate(toggle);
}

void EssenceTapPresenter::ChangeOption() {
    if (!_selectedToggle || !PeekMetadata(*_selectedToggle).IsUnlocked()) return;
    if (!Essences().TryChangeStat(_selectedGroup, _selectedToggle->Key())) return ShowShortage();
    // Only this slot's option has changed, so the others are left alone. It comes before
    // Celebrate, so that the flash has the new grade's colour.
    UpdateEssenceToggle(*_selectedToggle);
    Select(_selectedToggle);  // Shows how many stones are left.
    Celebrate(*_selectedToggle);
}

}  // namespace lf
