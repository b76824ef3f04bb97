#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contracts/auth_save.h"
#include "contracts/net_error.h"
#include "contracts/save_events.h"
#include "data/save/saved_value.h"
#include "engine/core/debouncer.h"
#include "engine/scene/singleton.h"
#include "foundation/option.h"

namespace lf {

class ISaveCloud;

// The save store: the player's whole progress as typed values under string keys. Systems read and write keys, mostly
// through SaveUtils, and never touch a file or the cloud. A guest's save is a local file; a signed-in player's is the
// cloud save, with a local backup.
//
// The data and any save under way belong to the run and outlive scene changes, so the operations are static. The
// instance that each gameplay scene has turns the game's events into saves, and reports progress.
class SaveManager : public Singleton<SaveManager> {
public:
    using OnLoaded = save_events::OnLoaded;
    using OnLoadCompleted = save_events::OnLoadCompleted;
    using OnBeforeSaved = save_events::OnBeforeSaved;
    using OnSaveCompleted = save_events::OnSaveCompleted;
    using OnDeleted = save_events::OnDeleted;

    enum class EMode { Offline, Cloud };
    enum class ELoadResult { Success, NoSave, ErrorNet, ErrorSerialization };
    BOOST_DESCRIBE_NESTED_ENUM(ELoadResult, Success, NoSave, ErrorNet, ErrorSerialization)

    struct LoadResult {
        ELoadResult Result = ELoadResult::Success;
        std::string Text;  // Why it failed.
        // Where an unreadable guest save was put aside; the next load finds no save and starts a new game.
        std::string KeptFile;

        bool IsError() const { return Result == ELoadResult::ErrorNet || Result == ELoadResult::ErrorSerialization; }
    };

    SaveManager();

    // Once a run, before the first load. Until then every cloud call answers NoInternet.
    static void SetCloud(std::shared_ptr<ISaveCloud> cloud);
    static EMode Mode();

    // A new object each time. A key that holds another type, or a null, reads as absent.
    template <class T>
    static IOption<T> Get(std::string_view key) {
        const SavedValue* value = Find(key, serializer::TypeName<T>());
        if (!value || value->Text == "null") return std::nullopt;
        return value->As<T>();
    }
    // Stores the value as it is now, for the next save to write; it starts no save. An empty option stores nothing.
    template <class T>
    static bool TrySet(const std::string& key, const T& value) {
        if constexpr (serializer::Optional<T>) {
            return value && TrySet(key, *value);
        } else {
            Set(key, SavedValue::From(value));
            return true;
        }
    }

    // Only the first load of a run reads anything. After a failed one the store is empty and nothing is written.
    static Task<LoadResult> StartLoadProcess(AuthSave authSave);
    // Raises OnLoaded, then OnLoadCompleted, unless the load failed.
    static Task<> SendLoadingEvents(ELoadResult loadResult);

    // Waits for a running save first. False when there was nothing to write, the guest file could not be written or
    // the session was taken over. Keys that the cloud did not take go with the next save.
    static Task<bool> TrySave();
    // Moves a guest's whole save to the account that has just been linked.
    static Task<bool> TrySaveGuestToGoogle();

    // Removes one key everywhere. None means success.
    static Task<IOption<NetError>> TryDelete(std::string key);
    // Removes the whole save of the current mode.
    static Task<bool> TryDelete();
    // Ends the game with a message, or shows a notice and lets it go on unharmed.
    static Task<> TryDeleteAccount();
    static void DeleteGuestSave();

private:
    static const SavedValue* Find(std::string_view key, std::string_view type);
    static void Set(const std::string& key, SavedValue value);

    void OnEnable() override;
    void OnDisable() override;

    Debouncer _saveSubject;
};

}  // namespace lf
