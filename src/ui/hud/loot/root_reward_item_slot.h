#pragma once

#include "foundation/big_wrapper.h"
#include "ui/framework/screen.h"

namespace lf {

// One item of a running tally of loot. Its layout is hud/LootSlot.
class RootRewardItemSlot : public Widget {
public:
    Image& ItemGrade() const { return _grade; }
    Image& ItemIcon() const { return _itemIcon; }
    LocalizationTextHelper& Text_Quality() const { return _quality; }
    // 0 while it is empty.
    int CurrentItemKey() const { return _currentItemKey; }
    void SetCurrentItemKey(int itemKey) { _currentItemKey = itemKey; }
    const BigWrapper& CurrentItemCount() const { return _currentItemCount; }

    // Also shows the slot.
    void SetCount(const BigWrapper& count);
    // Empties and hides it.
    void ClearRewardItem();

private:
    Image& _grade = Find<Image>("GradeFrame");
    Image& _itemIcon = Find<Image>("ItemIcon");
    Label& _value = Find<Label>("Text_Value");
    LocalizationTextHelper& _quality = FindText("Text_Quality");
    int _currentItemKey = 0;
    BigWrapper _currentItemCount;
};

}  // namespace lf
