#pragma once

#include "contracts/drawing_types.h"
#include "contracts/item_counts.h"

namespace lf::drawing_events {

// What to draw, and how much. The grade is None except for essences.
struct DrawingOrder {
    EDrawingItemTypes DrawingItemTypes;
    EDrawingCountType DrawingType;
    EAltarGrade AltarGrade;

    DrawingOrder(EDrawingItemTypes type, EDrawingCountType countType, EAltarGrade grade = EAltarGrade::None)
        : DrawingItemTypes(type), DrawingType(countType), AltarGrade(grade) {}
    // From the number of items that the draw gives.
    DrawingOrder(EDrawingItemTypes type, int itemCount, EAltarGrade grade = EAltarGrade::None)
        : DrawingOrder(type, CountTypeOf(itemCount), grade) {}
    // From the type's number, as the drawing table names it.
    DrawingOrder(int type, EDrawingCountType countType, EAltarGrade grade = EAltarGrade::None)
        : DrawingOrder(static_cast<EDrawingItemTypes>(type), countType, grade) {}
    DrawingOrder(int type, int itemCount, EAltarGrade grade = EAltarGrade::None)
        : DrawingOrder(static_cast<EDrawingItemTypes>(type), CountTypeOf(itemCount), grade) {}

    static constexpr EDrawingCountType CountTypeOf(int itemCount) {
        switch (itemCount) {
            case 15:
                return EDrawingCountType::Gacha_10;
            case 40:
                return EDrawingCountType::Gacha_30;
            case 120:
                return EDrawingCountType::Gacha_100;
            case 350:
                return EDrawingCountType::Gacha_300;
            default:
                return EDrawingCountType::Gacha_1;
        }
    }
};

// The raiser has paid already.
struct OnRequestDrawing : DrawingOrder {
    using DrawingOrder::DrawingOrder;
};
struct OnRequestFreeDrawing : DrawingOrder {
    using DrawingOrder::DrawingOrder;
};
// The raiser has shown the advertisement already.
struct OnRequestAdsDrawing : DrawingOrder {
    using DrawingOrder::DrawingOrder;
};

// Raised after the grant. The keys are in the order in which they were first drawn.
struct OnDrawn {
    EDrawingItemTypes ItemType{};
    EAltarGrade AltarGrade{};
    ItemCounts DrawingResult;
};

// Raised before the grant, with the number of items.
struct OnDrawedWeapon {
    int DrawingSize = 0;
};
struct OnDrawedEquip {
    int DrawingSize = 0;
};
struct OnDrawedAccessorie {
    int DrawingSize = 0;
};

// After a paid or an advertisement draw, but not a free one.
struct OnFreeOrAddDrawed {};
// A new day has filled up the draws left.
struct OnRefreshFreeDraw {};
struct OnRefreshAdsDraw {};

}  // namespace lf::drawing_events
