#pragma once

#include "engine/canvas/image.h"
#include "ui/growth/sanctuary/keyed_toggle.h"

namespace lf {

class AltarPlayData;
struct AltarDataField;
struct DrawingDataField;

// The level, marked when it is the last.
std::string GetLevelString(const AltarPlayData& altar);

// One altar in the row of its grade, with its level and the stones owned against the price of the next.
class AltarToggleByKind : public KeyedToggle {
public:
    // Each grade's row keeps a selection of its own, and announces it when it comes into sight.
    Signal<> OnEnableWhenSelected;

    const AltarPlayData& PeekPlayData() const;
    // The altar's row; the key must be in the table.
    const AltarDataField& PeekField() const;
    // The draw of the altar's grade.
    const DrawingDataField& PeekDrawingField() const;
    // The stones owned of `itemID` against `cost`, with their icon.
    void SetupCost(int itemID, int cost) const;
    // Name, level, and the stones owned against the price of one level.
    void UpdateToggle() const;

private:
    void OnEnable() override;

    LocalizationTextHelper& _nameText = FindText("Text_Title");
    LocalizationTextHelper& _levelText = FindText("Text_Level");
    LocalizationTextHelper& _costText = FindText("Price/Text_Price");
    Image& _costIcon = Find<Image>("Price/Image");
};

}  // namespace lf
