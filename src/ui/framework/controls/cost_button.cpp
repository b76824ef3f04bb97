/*
 * Writes a price, often as owned amount against cost, into the button's label. Setups by item id
 * go through BeginSetup, which ends the earlier quantity subscription so that it cannot overwrite
 * the new text.
 */
#include "ui/framework/controls/cost_button.h"

#include "growth/inventory/inventory_system.h"
#include "ui/framework/display/common_texts.h"
#include "ui/framework/display/shortage_text.h"
#include "ui/framework/screens/widget.h"

namespace lf {

void CostButton::SetInteractable(bool isInteractable) {
    BetterButton::SetInteractable(isInteractable);
    CostText().SetEnabled(isInteractable);
    // Switching the button on again does not bring the price back; a setup has to write it.
    if (!isInteractable) CostText().SetText("-");
}

// Reads the quantity once, so later changes to it do not show.
void CostButton::SetupCost(int itemID, const BigWrapper& cost) { ShowOwned(BeginSetup(itemID).Value(), cost); }

void CostButton::SetupAndObserveCost(int itemID, const BigWrapper& cost) {
    // The cost is captured by copy, as the callback outlives this call.
    _observedQuantity = BeginSetup(itemID).Subscribe([this, cost](const BigWrapper& owned) { ShowOwned(owned, cost); });
}

void CostButton::SetupCostWithoutCount(int itemID, const BigWrapper& cost) {
    // Owning exactly the cost is enough: at a cost of 100, 99 is marked and 100 is not.
    CostText().SetLocalizeID(common_texts::Value, RedIf(BeginSetup(itemID).Value() < cost, cost.ToUnitString()));
}

void CostButton::SetupCostWithoutCount(int itemID, int cost) {
    CostText().SetLocalizeID(common_texts::Value, RedIf(BeginSetup(itemID).Value() < cost, ToText(cost)));
}

void CostButton::SetupCost(int itemID, const LthEntry& cost) {
    BeginSetup(itemID);
    CostText().Apply(cost);
}

void CostButton::SetupCost(const BigWrapper& itemCount, const BigWrapper& cost) {
    _observedQuantity.Dispose();
    ShowOwned(itemCount, cost);
}

// The caller owns the returned subscription: later setups do not end it, and it must be dropped
// before the button goes, as the callback holds a bare pointer to it.
Subscription CostButton::SetupCost(const Reactive<int>& current, int count) {
    _observedQuantity.Dispose();
    return current.Subscribe([this, count](int left) {
        CostText().SetLocalizeID(common_texts::OutOf, RedIf(left <= 0, ToText(left)), count);
    });
}

// Looked up when needed, as a control is made before the elements inside it.
LocalizationTextHelper& CostButton::CostText() const { return TextOf(Element(*this, "Price/Text_Price")); }

// Shows the item's icon and gives its quantity.
const Reactive<BigWrapper>& CostButton::BeginSetup(int itemID) {
    _observedQuantity.Dispose();
    const BaseItem& item = InventorySystem::Instance().GetItem(itemID);
    auto* icon = FindElement<Image>(*this, "Price/Image");
    // Without an image element or an icon, the picture is left as it was.
    if (icon && !item.Icon().empty()) icon->SetPicture(item.Icon());
    return item.Quantity();
}

void CostButton::ShowOwned(const BigWrapper& owned, const BigWrapper& cost) const {
    CostText().SetLocalizeID(common_texts::OutOf, RedIf(owned < cost, owned.ToUnitString()), cost.ToUnitString());
}

}  // namespace lf
