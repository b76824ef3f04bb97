/*
 * Fills the store from the guest file, the local backup or the cloud, and then announces it.
 * StartLoadProcess picks the mode from the login and reads only if MustRead says so; a load
 * without an error opens the phase that saving requires. The caller then passes the outcome to
 * SendLoadingEvents, which raises the events and starts the repeated reports.
 */
#include "data/save/save_state.h"
#include "engine/core/waits.h"
#include "foundation/debug_utils.h"

namespace lf {
namespace {

using ELoadResult = SaveManager::ELoadResult;
using LoadResult = SaveManager::LoadResult;

constexpr double FrameBudgetSeconds = 0.017;
constexpr double ReportSeconds = 60;

LoadResult Failure(ELoadResult result, std::string text) {
    DebugUtils::Logging(ELogLevel::Error, text);
    return {result, std::move(text)};
}

// Takes the store's own record out of the player's values.
template <class Record>
IOption<Record> Extract(SavedValues& values) {
    // The record leaves the map even if it holds another type, so it can never pass for one of the
    // player's values.
    const auto node = values.extract(Record::Key);
    if (!node || !node.mapped().template Holds<Record>()) return std::nullopt;
    return node.mapped().template As<Record>();
}

LoadResult LoadGuestFile(SaveState& state) {
    // Finding no save is not an error: the phase still opens, so that a new game can be saved.
    if (!state.GuestSettings.Exists()) return {ELoadResult::NoSave};
    auto values = state.GuestSettings.Read();
    if (!values) {
        // Renaming the file keeps a later save from replacing it. If the renaming fails, KeptFile
        // stays empty.
        const auto kept = state.GuestSettings.KeepAside();
        LoadResult failure = Failure(ELoadResult::ErrorSerialization, values.error());
        failure.KeptFile = kept.value_or("");
        return failure;
    }
    state.Buffers.Saved = std::move(*values);
    return {};
}

// The file stays until the next save replaces it, and all of its keys go to the cloud with that save.
bool TryLoadBackup(SaveState& state, const SaveStamp& cloudStamp) {
    if (!state.BackupSettings.Exists()) return false;
    auto values = state.BackupSettings.Read();
    if (!values) {
        Log::Warning(values.error());
        state.BackupSettings.KeepAside();
        return false;
    }
    // The origin has to come out before the values move into the buffer. A backup without one, or
    // one that does not supersede the cloud's stamp for this player, is passed over and the
    // cloud's values are decoded instead.
    const auto origin = Extract<BackupOrigin>(*values);
    if (!origin || !origin->Supersedes(state.Cloud->PlayerId(), cloudStamp)) return false;
    state.Origin = *origin;
    state.Buffers.Saved = std::move(*values);
    state.Buffers.MarkAllChanged();
    return true;
}

SavedValue Decode(const std::string& key, const nlohmann::json& value) {
    try {
        // Thrown inside the try on purpose: the handler below adds the key and the value to this
        // reason too.
        if (!value.is_string()) throw FormatError("The value is not a text");
        return SaveState::Get().UgsSettings.Decode(value.get_ref<const std::string&>());
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("해당 키({})의 직렬화를 푸는데 실패했습니다.\nValue: {}\nException: {}", key,
                                      value.is_string() ? value.get<std::string>() : value.dump(), error.what()));
    }
}

// Removes the stamp, so that DecodeAll does not take it for a player's value. A missing stamp, or
// one of another type, counts as a default one, but a text that cannot be decoded throws and fails
// the load.
SaveStamp TakeStamp(ISaveCloud::Values& cloud) {
    const auto node = cloud.extract(SaveStamp::Key);
    if (!node) return {};
    const SavedValue stamp = Decode(node.key(), node.mapped());
    return stamp.Holds<SaveStamp>() ? stamp.As<SaveStamp>() : SaveStamp{};
}

// Spreads the decoding over frames. If each key took 1 ms, the 17th would use up the budget of
// 0.017 s, and the 18th would wait for the next frame. The map is taken by value because it must
// outlive these waits.
Task<SavedValues> DecodeAll(ISaveCloud::Values cloud) {
    SavedValues values;
    double frameStart = Time::WorkSeconds();
    for (const auto& [key, value] : cloud) {
        values.emplace(key, Decode(key, value));
        if (Time::WorkSeconds() - frameStart < FrameBudgetSeconds) continue;
        co_await NextFrame();
        frameStart = Time::WorkSeconds();
    }
    co_return values;
}

// The cloud is asked even when there is a backup: only its stamp tells whether another device has saved since.
Task<LoadResult> LoadCloud(SaveState& state) {
    auto cloud = co_await state.Cloud->GetValues();
    if (cloud.IsError()) {
        DebugUtils::Logging(ELogLevel::Error, fmt::format("클라우드 세이브 로드 실패 {}", cloud.E()));
        co_return LoadResult{ELoadResult::ErrorNet, cloud.E().ToString()};
    }
    try {
        const SaveStamp stamp = TakeStamp(cloud.Value());
        if (TryLoadBackup(state, stamp)) co_return LoadResult{};
        // The buffer is assigned only after every key has been decoded, so one bad key cannot
        // leave half a save in it.
        state.Buffers.Saved = co_await DecodeAll(std::move(cloud.Value()));
        state.StartFromCloud(stamp);
        co_return LoadResult{};
    } catch (const FormatError& error) {
        co_return Failure(ELoadResult::ErrorSerialization, error.what());
    }
}

Task<LoadResult> TryLoad(SaveState& state) {
    // While the phase is not Open, Save writes nothing, so an empty buffer cannot overwrite a save
    // that is still being read. After an error it stays this way, and the next StartLoadProcess
    // reads again.
    state.Phase = SaveState::EPhase::NotLoaded;
    state.Buffers = {};
    const LoadResult result =
        state.Mode == SaveManager::EMode::Cloud ? co_await LoadCloud(state) : LoadGuestFile(state);
    if (!result.IsError()) state.Phase = SaveState::EPhase::Open;
    co_return result;
}

// An open but empty store is read again, as after TryDelete in guest mode, which clears the
// buffers and leaves the phase alone. A deleted one is not.
bool MustRead(const SaveState& state) {
    return state.Phase == SaveState::EPhase::NotLoaded ||
           (state.Phase == SaveState::EPhase::Open && state.Buffers.IsEmpty());
}

Task<> RepeatLoggingSending(SaveState& state) {
    while (co_await SendReport(*state.Cloud, TryCreateReport(state.Buffers))) co_await Delay(ReportSeconds);
}

}  // namespace

Task<LoadResult> SaveManager::StartLoadProcess(AuthSave authSave) {
    SaveState& state = SaveState::Get();
    if (authSave.LoginType == ELoginType::Guest) {
        // Other logins move to the cloud only from Offline, so a second call in cloud mode does
        // not repeat the move.
        state.Mode = EMode::Offline;
    } else if (IsAccountLogin(authSave.LoginType) && state.Mode == EMode::Offline) {
        state.MoveToCloud();
    }

    DebugUtils::StartStopwatch();
    // When nothing has to be read, this default stands and the caller gets Success.
    LoadResult result;
    if (MustRead(state)) result = co_await TryLoad(state);
    DebugUtils::StopStopwatchAndLog(
        fmt::format("세이브파일을 로드하는데 걸린 시간 입니다. 상태: {}({})", ToText(result.Result), result.Text));
    co_return result;
}

Task<> SaveManager::SendLoadingEvents(ELoadResult loadResult) {
    if (LoadResult{loadResult}.IsError()) co_return;
    // Persistent systems bind anew, and must not read back something older than they hold.
    SaveState& state = SaveState::Get();
    state.OnFlush.Emit();

    DebugUtils::StartStopwatch();
    co_await TriggerEventAsync(OnLoaded{});
    DebugUtils::StopStopwatchAndLog("OnLoad 에서 걸린 시간 입니다.");

    DebugUtils::StartStopwatch();
    co_await TriggerEventAsync(OnLoadCompleted{});
    DebugUtils::StopStopwatchAndLog("OnLoadComplete 에서 걸린 시간 입니다.");

    state.WatchApplication();
    // The reports run on the instance's life, so without an instance none are started.
    if (HasInstance()) Instance().Life().Run(RepeatLoggingSending(state));
}

}  // namespace lf
