#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

namespace lf {

// A length of time in ticks of 100 ns. std::chrono's hours, minutes and so on convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// A date and a time of day without a zone, counted from 0001-01-01 00:00, which is also the default value.
struct DateTime {
    std::int64_t Ticks = 0;

    // The device's local time, and the same moment in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    TimeSpan UnixTime() const;
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks) % std::chrono::days(1); }
    int Year() const;
    int Month() const;
    int Day() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / std::chrono::hours(1)); }
    int Minute() const { return static_cast<int>(TimeOfDay() / std::chrono::minutes(1) % 60); }
    int Second() const { return static_cast<int>(TimeOfDay() / std::chrono::seconds(1) % 60); }

    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    DateTime AddSeconds(double seconds) const { return *this + FromSeconds(seconds); }
    // A day that the month lacks becomes its last.
    DateTime AddMonths(int months) const;

    // 2026-01-31 06:00:00
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {Ticks + span.count()}; }
    DateTime operator-(TimeSpan span) const { return {Ticks - span.count()}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(Ticks - other.Ticks); }
};
BOOST_DESCRIBE_STRUCT(DateTime, (), (Ticks))

}  // namespace lf
