#pragma once

#include "engine/canvas/image.h"
#include "ui/growth/sanctuary/keyed_toggle.h"

namespace lf {

class AltarPlayData;

// The level, marked when it is the last.
std::string GetLevelString(const AltarPlayData& altar);

// One altar in the row of its grade, with its level and the stones owned against the price of the next.
class AltarToggleByKind : public KeyedToggle {
public:
    // Each grade's row keeps a selection of its own, and announces it when it comes into sight.
    Signal<> OnEnableWhenSelected;

    const AltarPlayData& PeekPlayData() const;
    void Refresh() const;

private:
    void OnEnable() override;

    LocalizationTextHelper& _nameText = FindText("Text_Title");
    LocalizationTextHelper& _levelText = FindText("Text_Level");
    LocalizationTextHelper& _costText = FindText("Price/Text_Price");
    Image& _costIcon = Find<Image>("Price/Image");
};

}  // namespace lf
