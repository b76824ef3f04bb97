#pragma once

#include <string>

#include "data/save/cloneable.h"
#include "data/tables/event_tables.h"
#include "engine/core/date_time.h"

namespace lf {

// The progress in one attendance book. A book goes on by login days: a day without a login does not break it.
class AttendanceGroup : public ICloneable<AttendanceGroup> {
public:
    static constexpr int NotStarted = -1;

    // The daily login count and the time at which the first day was claimed.
    int StartLoginCount = NotStarted;
    DateTime LastDate;

    AttendanceGroup() = default;
    explicit AttendanceGroup(int groupID) : _groupID(groupID) {}

    // Days count from 1.
    const RewardDailyDataField& Peek(int day) const;
    const RewardDailyDataField& PeekFirst() const { return Peek(1); }
    const RewardDailyDataField& PeekLast() const;

    int GroupID() const { return _groupID; }
    int RewardedCount() const { return _rewardedCount; }
    // The login days since the start, that day included.
    int AvailableCount() const;
    // The unclaimed days that the logins so far have earned.
    int ClaimableCount() const;
    bool IsNewMonth() const;
    bool CanReset() const;
    std::string ToString() const;

    // Marks the next day as claimed, and gives its row.
    const RewardDailyDataField& CheckOut();
    void Reset() { *this = AttendanceGroup(_groupID); }
    std::shared_ptr<AttendanceGroup> Clone() const override { return std::make_shared<AttendanceGroup>(*this); }

private:
    int _groupID = 0;
    int _rewardedCount = 0;

    BOOST_DESCRIBE_CLASS(AttendanceGroup, (), (StartLoginCount, LastDate), (), (_groupID, _rewardedCount))
};

using IReadonlyAttendanceGroup = const AttendanceGroup;

}  // namespace lf
