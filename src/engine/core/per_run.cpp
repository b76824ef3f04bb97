#include "engine/core/per_run.h"

#include <vector>

namespace lf::detail {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void OnRunEnd(void (*destroy)()) { Destroyers().push_back(destroy); }

void EndRun() {
    // A destructor may bring some other state back to life; that one is then the newest and goes next.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace lf::detail
