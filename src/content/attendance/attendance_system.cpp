/*
 * Hands out the attendance rewards, one day for each successful TryCheckOut, and announces the
 * outcome through events. Awake only subscribes: the books are filled when the save loads, follow
 * the login count once loading is complete, and are offered after the screens are bound. PeekGroup
 * and the claims need Restore to have run, since it is what puts the books into the map.
 */
#include "content/attendance/attendance_system.h"

#include "battle/stage/offline_reward_system.h"
#include "contracts/inventory_events.h"
#include "contracts/presenter_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "growth/profile/player_info_system.h"

namespace lf {
namespace {

constexpr char RewardSource[] = "checkOutReward";

// The save may hold more books than these.
const auto& BooksOfTheTable() { return Table<RewardDailyDataTable>().KeysByGroup; }

}  // namespace

bool AttendanceSystem::CanShow(int group) const {
    // Someone no longer counted as returned keeps the book once a day of it has been claimed.
    return group != ReturnedPlayerBook || PlayerInfoSystem::Instance().IsReturnedUser() ||
           PeekGroup(group).RewardedCount() > 0;
}

const RewardMap* AttendanceSystem::TryCheckOut(int group) {
    if (!CanCheckOut(group)) {
        TriggerEvent(OnDidCheckOutFail{group});
        return nullptr;
    }
    AttendanceGroup& book = *_books.At(group);
    const RewardMap& rewards = book.CheckOut().RewardItems;
    // The claim changes the book in place, with no Set on the map, so the save is flagged by hand.
    SaveUtils::CallSaveFlag(_books);
    TriggerEvent(OnDidCheckOut{group, book.RewardedCount()});
    TriggerEvent(inventory_events::OnRequestAddItem{rewards, RewardSource});
    return &rewards;
}

void AttendanceSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] {
        _onLoadCompleted.Dispose();
        Life().Observe(PlayerInfoSystem::Instance().DailyLoginCount(), [this] { Refresh(); });
    });
    _onScreensBound = EventBus::Listen<presenter_events::OnAfterPresenterInitialized>([this] {
        _onScreensBound.Dispose();
        Life().Run(OfferBooks());
    });
}

void AttendanceSystem::Restore() {
    _onLoaded.Dispose();
    // Each group of the table gets an unstarted book first, so that a group the save lacks still
    // has one for At to find.
    for (const auto& [group, keys] : BooksOfTheTable()) _books.Set(group, std::make_shared<AttendanceGroup>(group));
    Life().Add(SaveUtils::OverwriteAndObserveRef(_books, save_keys::Attendances));
}

// A restarted book reaches the save with the next check-out; until then a load restarts it again.
void AttendanceSystem::Refresh() {
    for (const auto& [group, keys] : BooksOfTheTable()) {
        AttendanceGroup& book = *_books.At(group);
        if (book.IsNewMonth() && book.CanReset()) book.Reset();
    }
    _onRefreshed.Emit();
}

Task<> AttendanceSystem::OfferBooks() {
    co_await WaitUntil([] { return !OfflineRewardSystem::Instance().IsShowOfflineReward().Value(); });
    for (const auto& [group, keys] : BooksOfTheTable()) {
        // Asked after the wait, so a book claimed in the meantime is not offered.
        if (CanCheckOut(group)) _shouldOpen.Emit(group);
    }
}

}  // namespace lf
