#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/canvas/toggle.h"

namespace lf {

// A toggle group that tells its screen, at most once a frame, which toggle was switched on.
class BetterToggleGroup : public ToggleGroup {
public:
    // Null when a toggle went off and none on. The first selection is reported too, when the group is first shown.
    Signal<Toggle*> OnToggleChanged;

    // The toggle that is on and not hidden, or null.
    Toggle* CurrentToggle();
    // Its place among Toggles(), or -1.
    int CurrentIndex();

private:
    void Start() override;
    void Update() override;
    void Observe(Toggle& toggle);
    // Of the toggles that belong to the group now.
    std::size_t Fingerprint() const;
    void Report();

    // The toggles whose changes are recorded, by the hash of their identity. A toggle counts as observed only while it
    // lives, as a new toggle may take the place of one that was destroyed.
    std::unordered_map<std::size_t, Ref<Toggle>> _observedToggleHashes;
    std::size_t _lastHash = 0;
    Ref<Toggle> _currentToggle;
    // The changes since the last report, in order.
    std::vector<std::pair<Ref<Toggle>, bool>> _changeLog;
};

}  // namespace lf
