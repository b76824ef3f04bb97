#pragma once

#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"
#include "ui/growth/sanctuary/keyed_toggle.h"

namespace lf {

struct StatOptionDataField;
struct EessenceDataField;
class EssenceMetadata;

// One essence slot: locked, with the price of opening it, or holding an option.
class EssenceToggleHelper : public KeyedToggle {
public:
    LocalizationTextHelper& Name = FindText("Text_Title");
    CostButton& UnlockButton = Find<CostButton>("Button_Price");

    bool IsLocked() const { return !Selector.Interactable(); }
    void SetLocked(bool isLocked) const;
    void ShowOption(const StatOptionDataField& option) const;
    // In the colour of the option's grade.
    void Flash() const { _flash.Play(); }

private:
    SceneObject& _lockIcon = Find("Lock");
    SceneObject& _option = Find("Option");
    Image& _gradeFrame = Find<Image>("GradeFrame");
    LocalizationTextHelper& _grade = FindText("Text_Grade");
    LocalizationTextHelper& _stat = FindText("Text_Stat");
    UiParticles& _flash = Find<UiParticles>("Flash");
};

class EssenceTapView : public BaseView {
public:
    // The presets, from the first on.
    BetterToggleGroup& EssenceGroup = Find<BetterToggleGroup>("Presets");
    ElementPool<EssenceToggleHelper> EssenceToggles{Find<EssenceToggleHelper>("Essence")};
    CostButton& OptionChangeButton = Find<CostButton>("Button_OptionChange");
};

// The essence page: open the slots in turn, choose the active preset, and re-roll its options one at a time.
class EssenceTapPresenter : public Presenter<EssenceTapView> {
public:
    // The slot chosen for a re-roll, or null.
    const EssenceToggleHelper* SelectedToggle() const { return _selectedToggle; }
    // The preset shown.
    int SelectedGroup() const { return _selectedGroup; }

private:
    void OnInitialize() override;
    void SetupEssenceToggle(EssenceToggleHelper& toggle);
    void Select(const EssenceToggleHelper* toggle);
    // Back to the active preset, as the page comes into sight.
    void ChangePreset();
    // The preset of the toggle switched on becomes the active one.
    void ChangePreset(const Toggle* switchedOn);
    void UpdateEssenceToggle(const EssenceToggleHelper& toggle) const;
    void RefreshSlots() const;
    void Unselect();
    void Unlock(const EssenceToggleHelper& toggle) const;
    void ChangeOption();

    static const EessenceDataField& PeekDB(const EssenceToggleHelper& toggle);
    static const EssenceMetadata& PeekMetadata(const EssenceToggleHelper& toggle);

    const EssenceToggleHelper* _selectedToggle = nullptr;
    int _selectedGroup = 1;
};

}  // namespace lf
