#pragma once

#include <vector>

#include "engine/canvas/pointer_area.h"
#include "engine/core/ref.h"

namespace lf {

class ToggleGroup;

// A switch that a tap flips. In a group, switching it on first switches the others off.
class Toggle : public Selectable {
public:
    Signal<bool> ValueChanged;

    bool IsOn() const;
    // The last toggle that is on in a group without `allowSwitchOff` stays on; see ToggleGroup::SetAllTogglesOff.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

protected:
    void OnTap() override;

private:
    friend class ToggleGroup;

    void Request(bool isOn, bool notify);
    void Store(bool isOn, bool notify);

    Ref<ToggleGroup> _group;
};

// Keeps at most one of its toggles on. Toggles join the closest group above them in the layout.
class ToggleGroup : public Control {
public:
    // In the order they joined, hidden ones included.
    std::vector<Toggle*> Toggles() const;
    Toggle* FirstOn() const;
    void SetAllTogglesOff(bool notify = true);

    bool AllowSwitchOff() const;
    void SetAllowSwitchOff(bool allow);

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace lf
