#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_particles.h"
#include "ui/growth/slots/star_list.h"

namespace lf {

// The square slot of one item in the item screens. It holds no rules: the screens fill it. The parts that are
// pointers may be left out of a layout.
class InventoryItemSlot : public Widget {
public:
    explicit InventoryItemSlot(const Props& props);

    lf::Button& Button = Require<lf::Button>(*this);
    Image& GradeFrame = Find<Image>("GradeFrame");
    Image& ItemIcon = Find<Image>("ItemIcon");
    LocalizationTextHelper* const Name = FindOptionalText("Text_Name");
    LocalizationTextHelper* const Count = FindOptionalText("Text_Count");
    LocalizationTextHelper* const Grade = FindOptionalText("Text_Grade");
    LocalizationTextHelper* const Quality = FindOptionalText("Text_Quility");
    LocalizationTextHelper* const LevelText = FindOptionalText("Text_Level");
    SceneObject* const Equipment = FindElement(*this, "Text_Equpment");
    StarList* const Stars = Object().GetComponentInChildren<StarList>();
    UiParticles* const SuccessFX = Object().GetComponentInChildren<UiParticles>();

    int ItemKey() const { return _itemKey; }
    void SetInventoryItemKey(int key) { _itemKey = key; }
    // The key, with the icon, frame colour and quality of its table row.
    void SetItem(int key);

    int Level() const { return _level; }
    void SetLevel(int level);
    void SetShowLevel(bool show);

    // The overlay lies on a slot that is selected or whose item is not owned.
    bool CanEquip() const { return _canEquip; }
    void SetCanEquip(bool canEquip);
    bool IsSelect() const { return _isSelect; }
    void SetIsSelect(bool isSelect);
    void SetSelectImage(bool show);

    // Makes this slot show what the other shows, as the preview of a selected slot does.
    void CopyFrom(const InventoryItemSlot& other);

private:
    void RefreshOverlay();

    SceneObject* _select = FindElement(*this, "Select");
    SceneObject* _checkImage = FindElement(*this, "Select/Image");
    int _itemKey;
    int _level = 0;
    bool _canEquip = false;
    bool _isSelect = false;
};

// One of the places for a worn accessory, with the button that takes it off.
class EquipInventoryItemSlot : public Widget {
public:
    SceneObject& ItemObject = Find("Item");
    Button& CloseButton = Find<Button>("Button_Close");

    void CopyInventorySlot(int itemKey);

private:
    Image& _gradeFrame = Find<Image>("GradeFrame");
    Image& _itemIcon = Find<Image>("ItemIcon");
};

}  // namespace lf
