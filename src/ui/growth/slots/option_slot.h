#pragma once

#include "ui/framework/screens/widget.h"

namespace lf {

struct StatOptionDataField;

// One line of an item's random options: locked, open but blank, or filled.
class OptionSlot : public Widget {
public:
    LocalizationTextHelper& Text_Lock = FindText("Text_Lock");
    LocalizationTextHelper* const Text_Grade = FindOptionalText("Text_Grade");
    LocalizationTextHelper& Text_Stat = FindText("Text_Stat");

    // Whether the line is still closed by its level.
    bool IsLock() const { return _lock.IsActive(); }

    void SetEmpty() { ShowOnly(nullptr); }
    void SetNone() { ShowOnly(&_none); }
    // The text names the first level above `lockLevel`. An open line still needs SetNone or SetOption.
    void SetLock(int lockLevel, int localizeID, bool state);
    void SetOption(const StatOptionDataField& row);

private:
    void ShowOnly(const SceneObject* shown);

    SceneObject& _lock = Find("Lock");
    SceneObject& _none = Find("None");
    SceneObject& _option = Find("Option");
};

}  // namespace lf
