#pragma once

#include "app/localization/localization_text_helper.h"
#include "engine/canvas/image.h"
#include "engine/core/reactive.h"
#include "foundation/big_wrapper.h"
#include "ui/framework/controls/better_button.h"

namespace lf {

// A button that shows a price, with the amount that falls short in red. Checking and taking the price is left to its
// screen. Each setup replaces the one before.
class CostButton : public BetterButton {
public:
    // Switched off, it shows "-" until the next setup.
    void SetInteractable(bool isInteractable);

    // "owned/cost" beside the item's icon.
    void SetupCost(int itemID, const BigWrapper& cost);
    // The same, kept up to date.
    void SetupAndObserveCost(int itemID, const BigWrapper& cost);
    // The cost alone.
    void SetupCostWithoutCount(int itemID, const BigWrapper& cost);
    void SetupCostWithoutCount(int itemID, int cost);
    // A price that is a word.
    void SetupCost(int itemID, const LthEntry& cost);
    // These two leave the icon as it is. In the second, `current` is red once it has run out.
    void SetupCost(const BigWrapper& itemCount, const BigWrapper& cost);
    Subscription SetupCost(const Reactive<int>& current, int count);

    LocalizationTextHelper& CostText() const;

private:
    const Reactive<BigWrapper>& BeginSetup(int itemID);
    void ShowOwned(const BigWrapper& owned, const BigWrapper& cost) const;

    Subscription _observedQuantity;
};

}  // namespace lf
