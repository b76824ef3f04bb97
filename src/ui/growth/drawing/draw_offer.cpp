/*
 * Finds the table row for a draw's type and altar grade, reads the price for a draw size from it,
 * and pays before requesting the draw.
 */
#include "ui/growth/drawing/draw_offer.h"

#include "data/tables/database_manager.h"
#include "data/tables/drawing_tables.h"
#include "foundation/to_text.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"

namespace lf {

const DrawingDataField& DrawOffer::Data() const {
    return Row<DrawingDataTable>(DrawingSystem::GetDrawDataIndex(Type, AltarGrade));
}

int DrawOffer::PriceOf(EDrawingCountType countType) const {
    return Data().PriceList.at(DrawingSystem::GetPriceIndex(countType)).first;
}

bool DrawOffer::TryBuy(EDrawingCountType countType, EDrawingItemTypes spentFor) const {
    if (!InventorySystem::Instance().RemoveItems(Data().UseGoods, PriceOf(countType), "drawing_" + ToText(spentFor))) {
        return false;
    }
    // Reached only when the goods were removed, so a failed payment requests no draw.
    TriggerEvent(DrawingSystem::OnRequestDrawing(Type, countType, AltarGrade));
    return true;
}

}  // namespace lf
