/*
 * Switches toggles and keeps those of a group exclusive. Request applies the group's rules and
 * then calls Store, which writes the state without asking the group; the group's own operations
 * call Store directly. Toggle and group refer to each other through Ref, and both sides are kept
 * in step by SetGroup.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"

namespace lf {

bool Toggle::IsOn() const { return ItemAs<ToggleItem>().IsOn; }

void Toggle::SetIsOn(bool isOn) { Request(isOn, true); }

void Toggle::SetIsOnWithoutNotify(bool isOn) { Request(isOn, false); }

ToggleGroup* Toggle::Group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving comes first, even when the group stays the same, so a toggle is never listed twice;
    // joining again moves it to the end.
    if (_group) std::erase_if(_group->_toggles, [this](const Ref<Toggle>& other) { return other.Get() == this; });
    _group = group;
    if (!group) return;
    // The newcomer yields to a toggle that is already on. It is not in the list yet, so FirstOn
    // cannot find the newcomer itself.
    if (group->FirstOn()) Store(false, true);
    std::erase_if(group->_toggles, [](const Ref<Toggle>& other) { return !other; });
    group->_toggles.emplace_back(this);
}

void Toggle::OnTap() {
    // Read before the base class handles the tap, so nothing that sets off can change the answer.
    const bool isClick = AcceptsInteraction();
    Selectable::OnTap();
    if (isClick) SetIsOn(!IsOn());
}

void Toggle::Request(bool isOn, bool notify) {
    if (isOn == IsOn() || (!isOn && _group && !_group->AllowSwitchOff())) return;
    // It is on already when the others hear that they are off, so they never find the group empty.
    Store(isOn, false);
    if (isOn && _group) {
        // Toggles returns a new vector, so a listener that changes the group's list does not
        // disturb this loop.
        for (Toggle* other : _group->Toggles()) {
            // Request would refuse to switch these off in a group without AllowSwitchOff.
            if (other != this) other->Store(false, notify);
        }
    }
    if (notify) ValueChanged.Emit(isOn);
}

void Toggle::Store(bool isOn, bool notify) {
    const bool changed = Assign(ItemAs<ToggleItem>(), &ToggleItem::IsOn, isOn, &ToggleItem::isOnChanged);
    if (changed && notify) ValueChanged.Emit(isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle) toggles.push_back(toggle.Get());
    }
    return toggles;
}

Toggle* ToggleGroup::FirstOn() const {
    const auto on = std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return on == _toggles.end() ? nullptr : on->Get();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Bypasses the AllowSwitchOff rule, so the group can end up with no toggle on.
    for (Toggle* toggle : Toggles()) toggle->Store(false, notify);
}

bool ToggleGroup::AllowSwitchOff() const { return ItemAs<ToggleGroupItem>().AllowSwitchOff; }

void ToggleGroup::SetAllowSwitchOff(bool allow) { ItemAs<ToggleGroupItem>().AllowSwitchOff = allow; }

}  // namespace lf
