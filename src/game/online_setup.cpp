#include "game/online_setup.h"

#include "backend/transport/connection.h"
#include "data/save/save_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "online/cloud/hub_save_cloud.h"
#include "online/library/backend_client.h"
#include "ui/title/sign_in_sheet.h"

namespace lf {
namespace {

constexpr char DatabaseFile[] = "backend.sqlite";
constexpr char SettingsFile[] = "backend_settings.json";
constexpr int SimulatedHashCost = 4;
constexpr std::chrono::milliseconds RealFrame{17};

std::unique_ptr<backend::Connection> ConnectToBuiltInBackend() {
    backend::HandlerOptions options{.DatabaseLocation = Files::PathOf(DatabaseFile)};
    if (Files::Exists(SettingsFile)) options.Config = backend::Settings::Load(Files::PathOf(SettingsFile));
    options.Config.RequirePassphrase = false;
    if (!Application::IsSimulated()) return backend::ConnectOnThread(std::move(options));

    // A simulated run gets each answer exactly one frame later, by its own clock, and spends no time on safety.
    options.Now = [] { return std::chrono::system_clock::time_point(DateTime::UtcNow().UnixTime()); };
    options.Durability = backend::Database::Durability::Unflushed;
    options.Config.HashCost = SimulatedHashCost;
    return backend::ConnectDirectly(std::move(options));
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
