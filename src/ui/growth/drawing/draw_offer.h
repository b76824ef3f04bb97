#pragma once

#include "contracts/drawing_types.h"

namespace lf {

struct DrawingDataField;

// One kind of draw as the screens sell it.
struct DrawOffer {
    EDrawingItemTypes Type{};
    EAltarGrade AltarGrade = EAltarGrade::None;

    const DrawingDataField& Data() const;
    // In the row's UseGoods.
    int PriceOf(EDrawingCountType countType) const;
    // Takes the price and draws. False, with nothing taken, when the player has too little. The spending is booked
    // under the kind `spentFor`, the offer's own type unless given.
    bool TryBuy(EDrawingCountType countType) const { return TryBuy(countType, Type); }
    bool TryBuy(EDrawingCountType countType, EDrawingItemTypes spentFor) const;
};

}  // namespace lf
