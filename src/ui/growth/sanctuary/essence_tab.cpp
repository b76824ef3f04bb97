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

int ActivePreset() { return Essences().EssencePreset.Value(); }

void UpdateRedDot() { SetRedDot(PageRedDot, Essences().CanUnlock()); }

void UpdateEssenceToggle(const EssenceToggleHelper& toggle) {
    const EssenceMetadata& slot = Essences().GetEssenceMetadata(toggle.Key());
    toggle.SetLocked(!slot.IsUnlocked());
    if (slot.IsUnlocked()) {
        toggle.ShowOption(Essences().GetEssencePlayData(ActivePreset(), slot.Key()).StatPeek());
    } else if (slot.Key() == Essences().LastUnlockedKey() + 1) {
        toggle.UnlockButton.SetupCost(slot.Peek().Unlock_NeedItemID, BigWrapper(slot.Peek().LevelUp_NeedItem_Cnt));
    } else {
        toggle.UnlockButton.Object().Hide();
    }
}

void Celebrate(const EssenceToggleHelper& toggle) {
    toggle.Flash();
    SoundTypeUtils::TryPlay(ESoundType::Success);
}

}  // namespace

void EssenceToggleHelper::SetLocked(bool isLocked) const {
    Selector.SetInteractable(!isLocked);
    _option.SetActive(!isLocked);
    _lockIcon.SetActive(isLocked);
    UnlockButton.Object().SetActive(isLocked);
}

void EssenceToggleHelper::ShowOption(const StatOptionDataField& option) const {
    const Color color = GradeUtils::GetColor(option.Grade);
    _gradeFrame.SetTint(color);
    _flash.SetStartColor(color);
    _grade.TMPText().SetTint(color);
    _grade.SetLocalizeID(GradeUtils::ToLocalizationKey(option.Grade));
    _stat.SetLocalizeID(option.Name, StatsExtensions::GetPercent(option.StatType, option.LevelUpStat));
}

void EssenceTapPresenter::OnInitialize() {
    for (const auto& [key, row] : Table<EessenceDataTable>().Fields) {
        EssenceToggleHelper& toggle = View().EssenceToggles.Take();
        toggle.SetKey(key);
        toggle.Name.SetLocalizeID(row.Name);
        SetupEssenceToggle(toggle);
    }

    OnClick(View().OptionChangeButton, [this] { ChangeOption(); });
    OnShown([this] {
        View().EssenceGroup.Toggles().at(ActivePreset() - 1)->SetIsOn(true);
        ShowActivePreset();
    });
    Observe(View().EssenceGroup.OnToggleChanged, [this](const Toggle* switchedOn) {
        if (!switchedOn) return;
        Essences().EssencePreset.Set(View().EssenceGroup.CurrentIndex() + 1);
        ShowActivePreset();
    });
    UpdateRedDot();
}

void EssenceTapPresenter::SetupEssenceToggle(EssenceToggleHelper& toggle) {
    RectOf(toggle).SetProperty("place", toggle.Key() - 1);
    Observe(toggle.Selector.ValueChanged, [this, &toggle](bool isOn) { Select(isOn ? &toggle : nullptr); });
    OnClick(toggle.UnlockButton, [this, &toggle] { Unlock(toggle); });
}

void EssenceTapPresenter::Select(const EssenceToggleHelper* toggle) {
    _selectedToggle = toggle;
    CostButton& button = View().OptionChangeButton;
    button.SetInteractable(toggle != nullptr);
    if (!toggle) return;
    const auto& row = Row<EessenceDataTable>(toggle->Key());
    button.SetupCost(row.OptionChange_NeedItemID, BigWrapper(row.OptionChange_NeedItem_Cnt));
}

// With no slot selected, so that a stray tap cannot roll away an option that the player has not looked at.
void EssenceTapPresenter::ShowActivePreset() {
    RefreshSlots();
    if (_selectedToggle) _selectedToggle->Selector.SetIsOnWithoutNotify(false);
    Select(nullptr);
}

void EssenceTapPresenter::RefreshSlots() const {
    for (const EssenceToggleHelper* toggle : View().EssenceToggles.Shown()) UpdateEssenceToggle(*toggle);
}

void EssenceTapPresenter::Unlock(const EssenceToggleHelper& toggle) const {
    if (!Essences().TryUnlock()) return ShowShortage();
    RefreshSlots();
    UpdateRedDot();
    Celebrate(toggle);
}

void EssenceTapPresenter::ChangeOption() {
    if (!_selectedToggle) return;
    if (!Essences().TryChangeStat(ActivePreset(), _selectedToggle->Key())) return ShowShortage();
    UpdateEssenceToggle(*_selectedToggle);
    Select(_selectedToggle);  // Shows how many stones are left.
    Celebrate(*_selectedToggle);
}

}  // namespace lf
