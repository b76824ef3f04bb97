#pragma once

#include <memory>

#include "content/attendance/attendance_group.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"

namespace lf {

// The attendance books, of which the player claims one day for each login day. A book that the table marks as
// repeating starts over with each calendar month.
class AttendanceSystem : public PersistentSingleton<AttendanceSystem> {
public:
    static constexpr int RepeatingBook = 1;
    static constexpr int NewPlayerBook = 2;
    static constexpr int ReturnedPlayerBook = 3;

    struct OnDidCheckOut {
        int Group = 0;
        int Day = 0;
    };
    struct OnDidCheckOutFail {
        int Group = 0;
    };

    // Once a run, after the offline reward has been seen: each book that has a day to claim.
    const Signal<int>& ShouldOpen() const { return _shouldOpen; }
    // A login day has begun, and the books are up to date with it.
    const Signal<>& OnRefreshed() const { return _onRefreshed; }

    IReadonlyAttendanceGroup& PeekGroup(int group) const { return *_books.At(group); }
    // The returned player's book is kept from those who have never been away.
    bool CanShow(int group) const;
    bool CanCheckOut(int group) const { return CanShow(group) && PeekGroup(group).ClaimableCount() > 0; }
    // Claims one day and gives what it granted, or null.
    const RewardMap* TryCheckOut(int group);

private:
    void Awake() override;

    void Restore();
    void Refresh();
    Task<> OfferBooks();

    ReactiveMap<int, std::shared_ptr<AttendanceGroup>> _books;
    Signal<int> _shouldOpen;
    Signal<> _onRefreshed;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
    Subscription _onScreensBound;
};

}  // namespace lf
