/*
 * Works out how far one attendance book has come, from the login count at its first claim, the
 * login count now and the number of days claimed. ClaimableCount turns these into the days still
 * open, and CheckOut takes the next one. The first CheckOut also fixes the start, from which the
 * later counts run.
 */
#include "content/attendance/attendance_group.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/tables/database_manager.h"
#include "foundation/time_utils.h"
#include "growth/profile/latest_time.h"
#include "growth/profile/player_info_system.h"

namespace lf {
namespace {

constexpr int RepeatsMonthly = 1;

const std::vector<int>& KeysOf(int group) { return Table<RewardDailyDataTable>().KeysByGroup.at(group); }

int LoginDays() { return PlayerInfoSystem::Instance().DailyLoginCount().Value(); }

}  // namespace

const RewardDailyDataField& AttendanceGroup::Peek(int day) const {
    return Row<RewardDailyDataTable>(KeysOf(_groupID).at(day - 1));
}

const RewardDailyDataField& AttendanceGroup::PeekLast() const {
    return Row<RewardDailyDataTable>(KeysOf(_groupID).back());
}

int AttendanceGroup::AvailableCount() const { return LoginDays() - StartLoginCount + 1; }

int AttendanceGroup::ClaimableCount() const {
    if (StartLoginCount == NotStarted) return 1;
    // Started at login 10 and now at login 14, a book has 5 days available; with 3 claimed, 2 are
    // left. The last row's LoginDay is the cap, so logins beyond it earn nothing.
    return std::max(0, std::min(AvailableCount(), PeekLast().LoginDay) - _rewardedCount);
}

// Only a later month is new, or moving the clock to and fro would start the book over each time.
bool AttendanceGroup::IsNewMonth() const {
    return LastDate != DateTime{} && DataTimeUtils::ToYM(LatestTime()) > DataTimeUtils::ToYM(LastDate);
}

bool AttendanceGroup::CanReset() const { return PeekFirst().RepeatType == RepeatsMonthly; }

std::string AttendanceGroup::ToString() const {
    return fmt::format("GroupID: {}, StartLoginCount: {}, LastDate: {}, RewardedCount: {}", _groupID, StartLoginCount,
                       LastDate.ToString(), _rewardedCount);
}

const RewardDailyDataField& AttendanceGroup::CheckOut() {
    if (StartLoginCount == NotStarted) {
        StartLoginCount = LoginDays();
        LastDate = LatestTime();
        _rewardedCount = 0;
    }
    // Does not test whether a day is open, and Peek throws past the last row, so ask
    // ClaimableCount first.
    return Peek(++_rewardedCount);
}

}  // namespace lf
