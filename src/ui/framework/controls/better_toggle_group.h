#pragma once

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
    bool ObserveNewToggles();
    void RecordSwitchedOn(Toggle* toggle);

    std::vector<Ref<Toggle>> _observed;
    Ref<Toggle> _currentToggle;
    // Of the changes since the last report.
    Ref<Toggle> _firstSwitchedOn;
    bool _hasChanges = false;
};

}  // namespace lf
