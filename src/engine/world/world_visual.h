#pragma once

#include <span>

#include "engine/scene/component.h"

namespace lf {

class WorldCanvas;

// A component that is seen on the battle field while it is enabled. Draw is called only for frames that are shown, so
// it works out its look from the clock there and then, and changes nothing that the game's rules can read.
class WorldVisual : public Component {
public:
    static std::span<WorldVisual* const> AllEnabled();

    virtual void Draw(WorldCanvas& canvas) = 0;

protected:
    virtual void OnShown() {}

private:
    void OnEnable() final;
    void OnDisable() final;

    size_t _slot = 0;
};

}  // namespace lf
