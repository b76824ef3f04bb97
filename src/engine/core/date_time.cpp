/*
 * Converts between ticks and calendar dates by way of std::chrono, whose days count from 1970.
 * Reading a date goes through UnixTime, DayOf and CalendarOf; building one goes through Midnight,
 * to which the time of day is added.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

namespace lf {
namespace {

using namespace std::chrono;

// The ticks from 0001-01-01 to 1970-01-01: 719,162 days of 864,000,000,000 ticks.
constexpr DateTime UnixEpoch{621'355'968'000'000'000};

// Rounds down, not towards zero: an hour before 1970 is -1 hour and belongs to 1969-12-31.
sys_days DayOf(DateTime time) { return sys_days(floor<days>(time.UnixTime())); }
year_month_day CalendarOf(DateTime time) { return DayOf(time); }
DateTime Midnight(year_month_day date) { return UnixEpoch + sys_days(date).time_since_epoch(); }

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // The time is added as a length, so an hour of 25 runs on into the next day.
    return Midnight(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) { return UnixEpoch + sinceEpoch; }
TimeSpan DateTime::UnixTime() const { return *this - UnixEpoch; }

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }
int DateTime::DayOfWeek() const { return static_cast<int>(weekday(DayOf(*this)).c_encoding()); }

DateTime DateTime::AddMonths(int months) const {
    year_month_day date = CalendarOf(*this) + std::chrono::months(months);
    // Adding months keeps the day number, so 2026-01-31 plus one month is first 02-31, which is
    // not a date, and becomes 02-28.
    if (!date.ok()) date = date.year() / date.month() / last;
    return Midnight(date) + TimeOfDay();
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace lf
