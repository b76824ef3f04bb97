/*
 * Keeps one source of progress answers per run, which is set once the systems that know them exist
 * and is then asked through PlayerProgress.
 */
#include "data/rules/player_progress.h"

#include <stdexcept>

#include "engine/core/per_run.h"

namespace lf {
namespace {

struct ProgressSource {
    std::shared_ptr<const IPlayerProgress> Progress;
};

}  // namespace

// Passing null unplugs the source, so the next question throws.
void SetPlayerProgress(std::shared_ptr<const IPlayerProgress> progress) {
    PerRun<ProgressSource>().Progress = std::move(progress);
}

const IPlayerProgress& PlayerProgress() {
    const auto& progress = PerRun<ProgressSource>().Progress;
    if (!progress) throw std::logic_error("The player's progress was asked for before SetPlayerProgress");
    return *progress;
}

}  // namespace lf
