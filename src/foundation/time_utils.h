#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace lf {
namespace DataTimeUtils {

// Midnight of the first day of the date's month.
inline DateTime ToYM(DateTime dateTime) { return DateTime::From(dateTime.Year(), dateTime.Month(), 1); }

}  // namespace DataTimeUtils

namespace TimeStringUtils {

// The parts that are not 0, with Korean unit words: 1일2시간5초.
std::string ToTimeString(TimeSpan span);

}  // namespace TimeStringUtils
}  // namespace lf
