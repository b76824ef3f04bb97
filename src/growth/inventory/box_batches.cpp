#include "growth/inventory/box_batches.h"

#include "engine/core/waits.h"
#include "growth/inventory/inventory_system.h"

namespace lf::box_batches {
namespace {

constexpr double BatchSeconds = 1;
// A box that yields itself, or cannot be opened, must not hold up the others for ever.
constexpr int MostBatches = 1000;

}  // namespace

int NextBatchSize(const BaseItem& box) { return box.Has(LargestBatch) ? LargestBatch : box.Quantity().Value().ToI32(); }

Task<> OpenAllOf(int boxKey, StopFlag isStopped) {
    auto& inventory = InventorySystem::Instance();
    const BaseItem* box = inventory.SafeGetItem(boxKey);
    const auto stops = [&isStopped] { return isStopped && isStopped(); };
    for (int batch = 0; batch < MostBatches && box && box->Has(1) && !stops(); ++batch) {
        inventory.UseItem_Auto(boxKey, NextBatchSize(*box));
        co_await Delay(BatchSeconds);
    }
}

Task<> OpenEveryKind(StopFlag isStopped) {
    const std::vector<BaseItem*> boxes = InventorySystem::Instance().GetRandomBoxItemList();
    for (const BaseItem* box : boxes) {
        if (isStopped && isStopped()) co_return;
        co_await OpenAllOf(box->Key(), isStopped);
    }
}

}  // namespace lf::box_batches
