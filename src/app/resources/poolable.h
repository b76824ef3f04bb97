#pragma once

#include "engine/scene/component.h"

namespace lf {

// Marks a template whose copies the PoolingManager reuses. A copy is handed out exactly while it is enabled.
class Poolable : public Component {
public:
    bool IsUsing() const { return IsActiveAndEnabled(); }
};

}  // namespace lf
