/*
 * Collects toggle changes in a log and turns them into one selection per update. Start observes
 * the toggles; Update compares a fingerprint of the membership with the last one to observe
 * newcomers, then Report empties the log and emits.
 */
#include "ui/framework/controls/better_toggle_group.h"

#include <algorithm>
#include <functional>

#include "engine/scene/scene_object.h"

namespace lf {
namespace {

bool IsOnAndShown(const Toggle* toggle) { return toggle && toggle->IsOn() && toggle->Object().IsActive(); }

std::size_t IdentityHash(const Toggle* toggle) { return std::hash<const Toggle*>()(toggle); }

}  // namespace

Toggle* BetterToggleGroup::CurrentToggle() {
    // The cached toggle stays the answer while it is on and active; otherwise the first match in
    // Toggles() order replaces it, or null.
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
    for (Toggle* toggle : Toggles()) Observe(*toggle);
    _lastHash = Fingerprint();
    _changeLog.emplace_back(FirstOn(), true);
    OnToggleChanged.Emit(CurrentToggle());
}

void BetterToggleGroup::Update() {
    if (const std::size_t hash = Fingerprint(); hash != _lastHash) {
        for (Toggle* toggle : Toggles()) Observe(*toggle);
        _lastHash = hash;
        // A toggle that left or was hidden may have signalled nothing, so the change is logged
        // here. With no toggle on, the entry holds null and Report emits null.
        if (!_currentToggle || !_currentToggle->Object().IsActive()) _changeLog.emplace_back(FirstOn(), true);
    }
    if (!_changeLog.empty()) Report();
}

void BetterToggleGroup::Observe(Toggle& toggle) {
    Ref<Toggle>& observed = _observedToggleHashes[IdentityHash(&toggle)];
    // A living toggle is never subscribed twice, which would log its changes double.
    if (observed.Get() == &toggle) return;
    observed = &toggle;
    Life().Observe(toggle.ValueChanged, [this, &toggle](bool isOn) { _changeLog.emplace_back(&toggle, isOn); });
}

std::size_t BetterToggleGroup::Fingerprint() const {
    std::size_t hash = 0;
    // XOR ignores order, so reordering the same toggles does not count as a change.
    for (const Toggle* toggle : Toggles()) hash ^= IdentityHash(toggle);
    return hash;
}

// Changes pile up while the group is hidden. The first toggle switched on that is still on is the one to report: one
// that has gone off again since is not the selection.
void BetterToggleGroup::Report() {
    // Taken out before emitting, so changes that listeners cause wait for the next update. From A
    // on, A off, B on, with only B still on, B is reported.
    const auto log = std::exchange(_changeLog, {});
    const auto switchedOn = std::ranges::find_if(
        log, [](const auto& change) { return change.second && change.first && change.first->IsOn(); });
    Toggle* toggle = switchedOn == log.end() ? nullptr : switchedOn->first.Get();
    if (toggle) _currentToggle = toggle;
    OnToggleChanged.Emit(toggle);
}

}  // namespace lf
