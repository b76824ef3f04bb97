/*
 * Keeps the enabled visuals in one list per run; each remembers its slot, so it can leave without
 * a search.
 */
#include "engine/world/world_visual.h"

#include <vector>

#include "engine/core/per_run.h"

namespace lf {
namespace {

struct EnabledVisuals {
    std::vector<WorldVisual*> All;
};

}  // namespace

std::span<WorldVisual* const> WorldVisual::AllEnabled() { return PerRun<EnabledVisuals>().All; }

void WorldVisual::OnEnable() {
    auto& visuals = PerRun<EnabledVisuals>().All;
    _slot = visuals.size();
    visuals.push_back(this);
    OnShown();
}

void WorldVisual::OnDisable() {
    auto& visuals = PerRun<EnabledVisuals>().All;
    // The last visual fills the gap and learns its new slot, so drawing order may change.
    visuals[_slot] = visuals.back();
    visuals[_slot]->_slot = _slot;
    visuals.pop_back();
}

}  // namespace lf
