// Turning copies of an item into the next item of its type.
#include <limits>

#include "contracts/dialog_events.h"
#include "contracts/system_message.h"
#include "engine/core/waits.h"
#include "growth/chance.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

constexpr int NotEnoughMessage = 6;
constexpr int CombinedMessage = 21;
constexpr double PauseAfterSuccess = 0.01;

bool IsTooFineForBulk(const BaseItem& item) { return item.Grade() >= EGrade::Legend; }

// Every attempt uses up its copies, whether it succeeds or not.
int MakeAttempts(BaseItem& item, BaseItem& next, int attempts) {
    // Multiplying as BigWrapper keeps a large product from overflowing an int. With a Combine_Cnt
    // of 5, 3 attempts take 15 copies.
    if (!item.TryTake(BigWrapper(attempts) * item.Peek().Combine_Cnt)) return 0;
    const int successes = CountSuccessesPerMillion(item.Peek().Combine_Per, attempts);
    next.Add(successes);
    return successes;
}

}  // namespace

void InventorySystem::Combine(const OnRequestCombineItem& request) {
    BaseItem* item = SafeGetItem(request.ID);
    if (!item) return;
    const int madeKey = CombineInventoryItem(*item, request.Count);
    TriggerEvent(OnUpdatedItem{request.ID});
    // A refused combine gives -1, and then the requested item alone is announced.
    if (madeKey > 0) TriggerEvent(OnUpdatedItem{madeKey});
}

// Taken by value, because the coroutine goes on after the handler that passed the request has
// returned.
Task<> InventorySystem::CombineAll(OnRequestCombineItemAll request) {
    const BaseItem* selected = SafeGetItem(request.ID);
    if (!selected) co_return;

    bool hasMadeAny = false;
    // What one item makes is added to the next record before the loop gets there, so 25 copies at
    // 5 an attempt can give 5 of the next item, which may then combine in the same run.
    for (BaseItem* item : GetItemList(request.ItemTypes)) {
        if (IsTooFineForBulk(*item)) break;
        // Zero means either that there is no next item or that no attempt succeeded.
        if (CombineInventoryItem(*item) == 0) continue;
        hasMadeAny = true;
        TriggerEvent(OnRequestCombineSuccessFx{.ItemKey = item->Key(), .Result = true, .IsPopup = false});
        TriggerEvent(OnUpdatedItem{item->Key()});
        co_await Delay(PauseAfterSuccess);
    }

    if (hasMadeAny && IsTooFineForBulk(*selected)) {
        TriggerEvent(dialog_events::OnRequestShow{
            .Description = LthEntry::New("전설 이상의 아이템은 일괄 합성을 진행할 수 없습니다.")});
    } else {
        TriggerEvent(OnRequestShowMessage{hasMadeAny ? CombinedMessage : NotEnoughMessage});
    }
}

int InventorySystem::CombineInventoryItem(BaseItem& item, int count) {
    BaseItem* next = SafeGetNextInventoryItem(item.Key());
    // GetCombineCount gives 0 for an item that cannot combine, so a positive count is then refused
    // too. Past this line the copies are sure to be held.
    if (!next || count <= 0 || count > GetCombineCount(item.Key())) return -1;

    const int successes = MakeAttempts(item, *next, count);
    TriggerEvent(OnRequestCombineSuccessFx{.ItemKey = item.Key(), .Result = successes > 0, .IsPopup = true});
    TriggerEvent(OnItemCombined{item.ItemType(), successes});
    // The key comes back even if every attempt failed; the event above carries the successes.
    return next->Key();
}

int InventorySystem::CombineInventoryItem(BaseItem& item) {
    BaseItem* next = SafeGetNextInventoryItem(item.Key());
    if (!next) return 0;

    const int successes = MakeAttempts(item, *next, GetCombineCount(item.Key()));
    TriggerEvent(OnItemCombined{item.ItemType(), successes});
    TriggerEvent(OnUpdatedItem{next->Key()});
    return successes;
}

float InventorySystem::GetCombinePercentage(int key) const {
    const BaseItem* item = _items.Find(key);
    return item ? static_cast<float>(item->Peek().Combine_Per) : -1;
}

float InventorySystem::GetCombinePercentageByDevide(int key) const {
    // A chance of 250000 gives 0.25. Without the record test, the -1 would be divided as well.
    return IsContains(key) ? GetCombinePercentage(key) / Million : -1;
}

// What a count cannot hold stays for the next combine.
int InventorySystem::GetCombineCount(int key) const {
    const BaseItem* item = _items.Find(key);
    if (!item) return -1;
    // CanCombine also rules out a Combine_Cnt of 0, by which the next line would divide.
    if (!item->CanCombine()) return 0;
    return (item->Quantity().Value() / item->Peek().Combine_Cnt).TryToI32().value_or(std::numeric_limits<int>::max());
}

bool InventorySystem::TryCombine(float percentage) { return RollPerMillion(percentage); }

}  // namespace lf
