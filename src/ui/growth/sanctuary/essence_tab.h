#pragma once

#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"
#include "ui/growth/sanctuary/keyed_toggle.h"

namespace lf {

struct StatOptionDataField;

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
    void OnInitialize() override;
    void SetupEssenceToggle(EssenceToggleHelper& toggle);
    void Select(const EssenceToggleHelper* toggle);
    void ShowActivePreset();
    void RefreshSlots() const;
    void Unlock(const EssenceToggleHelper& toggle) const;
    void ChangeOption();

    const EssenceToggleHelper* _selectedToggle = nullptr;
};

}  // namespace lf
