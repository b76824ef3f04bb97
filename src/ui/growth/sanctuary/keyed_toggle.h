#pragma once

#include <fmt/format.h>

#include "engine/canvas/toggle.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// A toggle that stands for one row of a table.
class KeyedToggle : public Widget {
public:
    Toggle& Selector = Require<Toggle>(*this);

    int Key() const { return _key; }
    // The key also goes into the object's name: a clone of "Slate" becomes "Slate_2".
    void SetKey(int key) {
        _key = key;
        Object().SetName(fmt::format("{}_{}", Object().Name(), key));
    }

private:
    int _key = 0;
};

}  // namespace lf
