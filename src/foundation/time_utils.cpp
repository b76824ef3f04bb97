/*
 * Spells a span out in words, the largest unit first.
 */
#include "foundation/time_utils.h"

namespace lf {

std::string TimeStringUtils::ToTimeString(TimeSpan span) {
    using namespace std::chrono;
    constexpr std::pair<TimeSpan, const char*> Units[] = {
        {days(1), "일"}, {hours(1), "시간"}, {minutes(1), "분"}, {seconds(1), "초"}};
    std::string text;
    for (const auto& [unit, word] : Units) {
        if (const auto count = span / unit; count != 0) text += std::to_string(count) + word;
        // The smaller units share the remainder: 93784 seconds give 1일, leave 7384, then give
        // 2시간3분4초.
        span %= unit;
    }
    return text;
}

}  // namespace lf
