#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace lf {

enum class ClickType { Growth, Normal };

namespace Utils {

void OnNormalSound();
void OnGrowthSound();

// On each click the action runs, then the click sounds, for as long as the handle lives: BindButton(button.Clicked,
// ...).
Subscription BindButton(const Signal<>& clicked, std::function<void()> action, ClickType clickType = ClickType::Normal);

}  // namespace Utils
}  // namespace lf
