#include "ui/framework/controls/better_toggle_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace lf {
namespace {

bool IsOnAndShown(const Toggle* toggle) { return toggle && toggle->IsOn() && toggle->Object().IsActive(); }

}  // namespace

Toggle* BetterToggleGroup::CurrentToggle() {
    if (!IsOnAndShown(_currentToggle.Get())) {
        const auto toggles = Toggles();
        const auto found = std::ranges::find_if(toggles, IsOnAndShown);
        _currentToggle = found == toggles.end() ? nullptr : *found;
    }
    return _currentToggle.Get();
}

int BetterToggleGroup::CurrentIndex() {
    const auto toggles = Toggles();
    const auto found = std::ranges::find(toggles, CurrentToggle());
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

void BetterToggleGroup::Start() {
    ObserveNewToggles();
    RecordSwitchedOn(FirstOn());
    OnToggleChanged.Emit(CurrentToggle());
}

void BetterToggleGroup::Update() {
    if (ObserveNewToggles() && (!_currentToggle || !_currentToggle->Object().IsActive())) RecordSwitchedOn(FirstOn());
    if (!std::exchange(_hasChanges, false)) return;

    Toggle* switchedOn = std::exchange(_firstSwitchedOn, nullptr).Get();
    if (switchedOn) _currentToggle = switchedOn;
    OnToggleChanged.Emit(switchedOn);
}

// True when toggles have come or gone.
bool BetterToggleGroup::ObserveNewToggles() {
    bool hasChanged = std::erase(_observed, Ref<Toggle>()) > 0;
    for (Toggle* toggle : Toggles()) {
        if (std::ranges::find(_observed, toggle, &Ref<Toggle>::Get) != _observed.end()) continue;
        _observed.emplace_back(toggle);
        Life().Observe(toggle->ValueChanged, [this, toggle](bool isOn) { RecordSwitchedOn(isOn ? toggle : nullptr); });
        hasChanged = true;
    }
    return hasChanged;
}

// Changes pile up while the group is hidden; a toggle that has gone off again since is not the one to report.
void BetterToggleGroup::RecordSwitchedOn(Toggle* toggle) {
    _hasChanges = true;
    if (!_firstSwitchedOn || !_firstSwitchedOn->IsOn()) _firstSwitchedOn = toggle;
}

}  // namespace lf
