/*
 * Connects the game to the shared save state: the static calls forward to it, and the scene's
 * instance turns events into saves. The events all poke one debouncer, which starts TrySave once
 * its delay has run out. What is still held back by bindings is flushed when the instance is
 * disabled.
 */
#include "data/save/save_manager.h"

#include "contracts/ads_events.h"
#include "contracts/dungeon_events.h"
#include "contracts/inventory_events.h"
#include "contracts/progress_events.h"
#include "data/save/save_state.h"
#include "engine/core/waits.h"
#include "engine/platform/application.h"

namespace lf {
namespace {

// A burst of events costs one save.
constexpr double QuietSeconds = 1;

}  // namespace

// The save runs among the state's background tasks, not on this instance, which may go with its
// scene while a write is under way.
SaveManager::SaveManager()
    : _saveSubject([] { return Delay(QuietSeconds); }, [] { SaveState::Get().Background.Run(TrySave()); }) {}

void SaveManager::SetCloud(std::shared_ptr<ISaveCloud> cloud) { SaveState::Get().Cloud = std::move(cloud); }

SaveManager::EMode SaveManager::Mode() { return SaveState::Get().Mode; }

const SavedValue* SaveManager::Find(std::string_view key, std::string_view type) {
    return SaveState::Get().Buffers.Find(key, type);
}

void SaveManager::Set(const std::string& key, SavedValue value) { SaveState::Get().Buffers.Set(key, std::move(value)); }

void SaveManager::OnEnable() {
    const auto askForSave = [this] { _saveSubject.Poke(); };
    WhileEnabled().Listen<inventory_events::OnUpdatedItem>(askForSave);
    WhileEnabled().Listen<progress_events::OnLevelUpdated>(askForSave);
    WhileEnabled().Listen<dungeon_events::OnStartedDungeon>(askForSave);
    WhileEnabled().Listen<ads_events::OnAdsWatched>(askForSave);
    WhileEnabled().Observe(Application::OnPaused(), [askForSave](bool isPaused) {
        // Only going into the pause asks for a save; coming back does not.
        if (isPaused) askForSave();
    });
}

// The scene's bindings are about to end, and would drop what was changed in its last frame.
void SaveManager::OnDisable() { SaveState::Get().OnFlush.Emit(); }

}  // namespace lf
