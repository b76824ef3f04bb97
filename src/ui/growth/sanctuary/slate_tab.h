#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/tables/sanctuary_tables.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"
#include "ui/growth/sanctuary/keyed_toggle.h"

namespace lf {

class SlateToggleHelper : public KeyedToggle {
public:
    Image& Picture = Find<Image>("Picture");
    LocalizationTextHelper& Name = FindText("Text_Title");
    LocalizationTextHelper& Level = FindText("Text_Level");
};

class SlateTapView : public BaseView {
public:
    ElementPool<SlateToggleHelper> SlateToggles{Find<SlateToggleHelper>("Slate")};
    Image& SlateImage = Find<Image>("Selected/Picture");
    LocalizationTextHelper& SelectedName = FindText("Selected/Text_Name");
    LocalizationTextHelper& SelectedLevel = FindText("Selected/Text_Level");
    LocalizationTextHelper& SelectedStat = FindText("Selected/Text_Stat");
    LocalizationTextHelper& SelectedTotalStat = FindText("Selected/Text_TotalStat");
    CostButton& UpgradeButton = Find<CostButton>("Button_Upgrade");
    UiParticles& SuccessEffect = Find<UiParticles>("SuccessEffect");
};

// The slate page: choose a slate, and carve it a level at a time.
class SlateTapPresenter : public Presenter<SlateTapView> {
    void OnInitialize() override;
    void Select(int key);
    void Refresh() const;
    void Upgrade() const;
    // The dot's bits of the slates that level up with the item, against what the player holds of it now.
    void RefreshRedDot(int itemKey);

    int _selectedKey = 0;
    // The slates that level up with each item.
    std::map<int, std::vector<const SlateDataField*>> _slateByItem;
    // Bit (slate key mod 32) is set while the slate's cost in items is covered.
    std::uint32_t _redDotFlags = 0;
};

}  // namespace lf
