#include "game/online_setup.h"

#include <filesystem>

#include "backend/storage/database_file.h"
#include "backend/transport/connection.h"
#include "data/save/auth_save_file.h"
#include "data/save/backup_origin.h"
#include "data/save/save_file.h"
#include "data/save/save_manager.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "online/cloud/cloud_items.h"
#include "online/cloud/hub_save_cloud.h"
#include "online/library/backend_client.h"
#include "online/library/cached_session.h"
#include "online/start_notices.h"
#include "ui/title/sign_in_sheet.h"

namespace lf {
namespace {

constexpr char DatabaseFile[] = "backend.sqlite";
constexpr char SettingsFile[] = "backend_settings.json";
constexpr int SimulatedHashCost = 4;
constexpr std::chrono::milliseconds RealFrame{17};

namespace texts {
constexpr int DatabaseDamaged = 1100080;
constexpr int DatabaseMissing = 1100081;
constexpr int StorageFull = 1100082;
constexpr int StorageFullAtStart = 1100083;
}  // namespace texts

// Below this, the built-in backend cannot be sure to open its database, nor the save store to write.
constexpr std::uintmax_t LeastFreeBytes = 1 << 20;

using backend::DatabaseFileCheck;

// The player whose save this device holds, as the built-in backend knew them. None without a sign-in record or a
// save to go on from: then a new database starts a new player, as on a first start.
std::optional<backend::accounts::Seat> LocalPlayer() {
    const auto record = AuthSaveFile::TryLoadData();
    if (!record) return std::nullopt;
    backend::accounts::Seat seat{
        .Name = CachedSession::Recall("", "Name").value_or(""),
        .SessionToken = CachedSession::Recall("", "SessionToken").value_or(""),
    };
    // A player who had a save had chosen a name: the title must not ask again, which would begin a new game.
    seat.Items[cloud_items::WasSetPlayerName] = true;
    if (record->LoginType == ELoginType::Guest) {
        if (!record->Username || !record->Password) return std::nullopt;
        if (!SaveFileSettings::CreatePrivateSettings(save_files::Guest).Read()) return std::nullopt;
        seat.Username = *record->Username;
        seat.Password = *record->Password;
        return seat;
    }
    if (!IsAccountLogin(record->LoginType)) return std::nullopt;
    // The cloud save is gone, so the backup is all there is. Its origin names the player, and the stamp of its latest
    // write tells the save store that the backup has all that the cloud would have had: it loads it and uploads it.
    const auto backup = SaveFileSettings::CreatePrivateSettings(save_files::Backup).Read();
    if (!backup) return std::nullopt;
    const auto origin = backup->find(BackupOrigin::Key);
    if (origin == backup->end() || !origin->second.Holds<BackupOrigin>()) return std::nullopt;
    const auto [playerId, base, own] = origin->second.As<BackupOrigin>();
    seat.PlayerId = playerId;
    seat.Account = CachedSession::Recall("", "Account").value_or("");
    seat.Items[SaveStamp::Key] = SavedValue::From(own).ToString();
    return seat;
}

// A damaged database is set aside, and one that is gone is made anew; either way the player whose save this device
// holds is seated on the new one, and is told what happened. Any other fault is left for the backend to report.
void RepairDatabase(const backend::HandlerOptions& options) {
    DatabaseFileCheck check;
    try {
        check = backend::SetAsideIfDamaged(options.DatabaseLocation);
    } catch (const backend::DatabaseError& error) {
        // The file stays as it is; the backend meets the same fault, and the title says what it is.
        Log::Warning(error.what());
        return;
    }
    if (check.State == DatabaseFileCheck::EState::Sound) return;
    const auto player = LocalPlayer();
    const bool isSetAside = check.State == DatabaseFileCheck::EState::SetAside;
    if (isSetAside) Log::Warning(fmt::format("{}; it is kept as {}", check.Reason, check.KeptAs));
    if (!player) return;
    try {
        const std::string id = backend::RequestHandler(options).TakeSeat(*player);
        Log::Info(fmt::format("The player {} has been seated again on a new {}", id, DatabaseFile));
    } catch (const backend::DatabaseError& error) {
        Log::Error(error.what());
        return;
    }
    const std::string kept = std::filesystem::path(check.KeptAs).filename();
    StartNotices::Get().Pending.push_back(isSetAside
                                              ? LthEntry::New(texts::DatabaseDamaged, kept)
                                              : LthEntry::New(texts::DatabaseMissing, std::string(DatabaseFile)));
}

std::unique_ptr<backend::Connection> ConnectToBuiltInBackend() {
    backend::HandlerOptions options{.DatabaseLocation = Files::PathOf(DatabaseFile)};
    if (Files::Exists(SettingsFile)) options.Config = backend::Settings::Load(Files::PathOf(SettingsFile));
    options.Config.RequirePassphrase = false;
    const bool isSimulated = Application::IsSimulated();
    if (isSimulated) {
        // A simulated run gets each answer exactly one frame later, by its own clock, and spends no time on safety.
        options.Now = [] { return std::chrono::system_clock::time_point(DateTime::UtcNow().UnixTime()); };
        options.Durability = backend::Database::Durability::Unflushed;
        options.Config.HashCost = SimulatedHashCost;
    }
    // Then the backend fails too, and the title could only blame the connection.
    std::error_code unknown;
    if (std::filesystem::space(Application::DataFolder(), unknown).available < LeastFreeBytes && !unknown) {
        if (Files::ShouldTellStorageFull()) StartNotices::Get().Pending.push_back(LthEntry::New(texts::StorageFull));
        StartNotices::Get().FailureText = texts::StorageFullAtStart;
    }
    RepairDatabase(options);
    return isSimulated ? backend::ConnectDirectly(std::move(options)) : backend::ConnectOnThread(std::move(options));
}

}  // namespace

void ConnectOnlineServices(const std::string& serverUrl) {
    const bool isRemote = !serverUrl.empty();
    const std::shared_ptr connection = isRemote ? backend::ConnectToServer(serverUrl) : ConnectToBuiltInBackend();
    BackendClient::Get().Connect({
        .Send = [connection](std::string request) { return connection->Send(std::move(request)); },
        .HasRoute = [connection] { return connection->HasRoute(); },
        .ServerUrl = serverUrl,
        .Patience = Application::IsSimulated() ? RealFrame : std::chrono::milliseconds(0),
    });
    SaveManager::SetCloud(std::make_shared<HubSaveCloud>());
    sign_in::NativeInterface::Get().Plugin = std::make_unique<SignInSheetPlugin>();
    ClientManager::InitializeStatics();
}

}  // namespace lf
