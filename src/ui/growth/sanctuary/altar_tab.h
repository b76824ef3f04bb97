#pragma once

#include <array>

#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"
#include "ui/growth/sanctuary/altar_toggle.h"

namespace lf {

class AltarTabView : public BaseView {
public:
    // A grade's tab and the cover that lies on it while the grade is locked.
    struct LockableSelectable {
        Toggle& Selectable;
        Button& LockButton;

        void SetLock(bool isLocked) const;
    };
    // One grade: its tab, and its row of altars.
    struct GradeTab {
        EAltarGrade Grade;
        LockableSelectable Lockable;
        ElementPool<AltarToggleByKind> TogglesByKind;
    };
    struct SummonButton {
        int PriceIndex;
        CostButton& Control;
    };
    struct UpgradeButton {
        int Levels;
        CostButton& Control;
    };

    std::array<GradeTab, 3> Grades{FindGrade(EAltarGrade::Normal), FindGrade(EAltarGrade::High),
                                   FindGrade(EAltarGrade::Top)};
    std::array<SummonButton, 2> SummonButtons{
        {{0, Find<CostButton>("Button_Summon_x1")}, {1, Find<CostButton>("Button_Summon_x10")}}};
    std::array<UpgradeButton, 3> UpgradeButtons{{{1, Find<CostButton>("Button_Upgrade_x1")},
                                                 {10, Find<CostButton>("Button_Upgrade_x10")},
                                                 {100, Find<CostButton>("Button_Upgrade_x100")}}};
    UiParticles& UpgradeEffect = Find<UiParticles>("UpgradeEffect");
    Image& SelectedIcon = Find<Image>("Selected/Picture");
    LocalizationTextHelper& SelectedNameText = FindText("Selected/Text_Name");
    LocalizationTextHelper& SelectedLevelText = FindText("Selected/Text_Level");
    LocalizationTextHelper& SelectedStatText = FindText("Selected/Text_Stat");

private:
    GradeTab FindGrade(EAltarGrade grade) const;
};

// The altar page: summon stones, and raise the altars with them, one grade after the other.
class AltarTabPresenter : public Presenter<AltarTabView> {
public:
    // The altar shown in detail; null until a row of altars has been in sight.
    const AltarToggleByKind* SelectedToggle() const { return _selectedToggle; }

private:
    void OnInitialize() override;
    void SetupGrade(AltarTabView::GradeTab& grade);
    void SetupToggle(AltarToggleByKind& toggle);
    void Select(const AltarToggleByKind& toggle);
    void Refresh() const;
    void UpdateSelectedAltar(const AltarPlayData& altar) const;
    void RequestDraw(int priceIndex) const;
    void RequestUpgrade(int levels) const;

    const AltarToggleByKind* _selectedToggle = nullptr;
};

}  // namespace lf
