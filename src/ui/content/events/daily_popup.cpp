#include "ui/content/events/daily_popup.h"

#include "engine/core/date_time.h"
#include "engine/platform/preferences.h"
#include "ui/framework/screens/widget.h"

namespace lf {

void ShowOncePerDay(Widget& popup, const std::string& preference) {
    const DateTime now = DateTime::Now();
    // The texts of date-times sort as the times do.
    if (Preferences::GetString(preference) > now.AddDays(-1).ToString()) return;
    popup.Show();
    Preferences::SetString(preference, now.ToString());
    Preferences::Save();
}

}  // namespace lf
