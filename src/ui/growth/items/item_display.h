#pragma once

namespace lf {

class BaseItem;
class BigWrapper;
class InventoryItemSlot;
class OptionSlot;

// What the item screens share when they put an item on display.
namespace item_display {

// Picture, name and count, with the level as a number for gear and as stars for accessories and pets.
void ShowItem(InventoryItemSlot& slot, const BaseItem& item);

// An item that is part of a price: what the player holds of it, red if that falls short, over what is needed.
void ShowMaterial(InventoryItemSlot& slot, const BaseItem& material, const BigWrapper& need);
// The item's option of that number: locked with the level that opens it, blank, or filled. The line is empty where
// the item has no such option.
void ShowOption(OptionSlot& line, const BaseItem& item, int number);

}  // namespace item_display
}  // namespace lf
