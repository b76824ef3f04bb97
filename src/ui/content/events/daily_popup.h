#pragma once

#include <string>

namespace lf {

class Widget;

// Shows the popup unless this did so within the last 24 hours. The device preference holds the time of that showing.
void ShowOncePerDay(Widget& popup, const std::string& preference);

}  // namespace lf
