/*
 * Holds one hub of connection state and ties it to the serial of the installed games service.
 * Connect signs in, marks the hub connected, raises the notice and lets the cloud store decide
 * when the task ends; a lost connection and Disconnect both go through OnStateChanged. Initialize
 * comes before subscribing to the events, because binding to a new service replaces the hub that
 * holds them.
 */
#include "game/world/cloud/GooglePlayService.h"

#include "engine/services/GamesService.h"
#include "game/world/cloud/CloudSaveGameManager.h"
#include "game/world/saving/SaveSystem.h"

namespace Velmorian {
namespace {

struct Hub {
    std::uint64_t serial = 0;
    bool isConnected = false;
    bool isConnecting = false;
    Event<> connected;
    Event<> disconnected;
    std::unique_ptr<CloudSaveGameManager> saveGameManager;
};

Hub& TheHub() {
    static Hub hub;
    return hub;
}

/// The engine's service, when the hub is bound to it.
GamesService* BoundService() {
    // A service with another serial counts as none, so a connected flag left from an earlier
    // engine reads as signed out.
    if (!GamesService::IsInstalled()) return nullptr;
    GamesService& service = GamesService::Get();
    return service.Serial() == TheHub().serial ? &service : nullptr;
}

void OnStateChanged(ConnectionState state) {
    Hub& hub = TheHub();
    // The flag lets only the first report of a loss through, so handlers hear of it once.
    if (state == ConnectionState::Connected || !hub.isConnected) return;
    hub.isConnected = false;
    hub.disconnected();
}

std::shared_ptr<GooglePlayTask> Failed(std::string error) {
    auto task = std::make_shared<GooglePlayTask>();
    task->Finish(false, std::move(error));
    return task;
}

}

void GooglePlayService::Initialize() {
    if (!GamesService::IsInstalled() || BoundService()) return;
    GamesService& service = GamesService::Get();
    Hub& hub = TheHub();
    hub.saveGameManager.reset();
    hub = Hub{.serial = service.Serial()};
    service.StateChanged.Add(nullptr, &OnStateChanged);
    // Made after the hub has its new serial, so that the service already counts as bound.
    hub.saveGameManager = std::make_unique<CloudSaveGameManager>();
}

std::shared_ptr<GooglePlayTask> GooglePlayService::Connect() {
    Hub& hub = TheHub();
    if (hub.isConnected || hub.isConnecting) return nullptr;
    GamesService* service = BoundService();
    if (!service) return Failed("You need to initialize the Google Play services before attempting to connect!");

    auto task = std::make_shared<GooglePlayTask>();
    hub.isConnecting = true;
    service->SignIn([task, serial = hub.serial](SignInResult result) {
        Hub& hub = TheHub();
        if (hub.serial != serial) return;
        hub.isConnecting = false;
        if (result != SignInResult::Success) {
            task->Finish(false, std::string("Connection to Cloud Save service failed: ") + NameOf(result));
            return;
        }
        hub.isConnected = true;
        // Must precede WhenLoaded: CloudStorage starts its download in this notice, and without
        // one under way the task would finish at once.
        hub.connected();
        // The connection is checked when this runs, since a sign-out during the download settles
        // the waiters as well; the task then ends as failed.
        const auto finish = [task] { task->Finish(IsConnected(), IsConnected() ? "" : "The connection was lost."); };
        if (ICloudStorage* store = SaveSystem::CloudStorage())
            store->WhenLoaded(finish);
        else
            finish();
    });
    return task;
}

void GooglePlayService::Disconnect() {
    if (!IsConnected()) return;
    if (GamesService* service = BoundService()) service->SignOut();
    // Called directly too, so the state falls even without a report from the service; a second
    // call is ignored.
    OnStateChanged(ConnectionState::Disconnected);
}

bool GooglePlayService::IsConnected() {
    return TheHub().isConnected && BoundService();
}

bool GooglePlayService::IsConnecting() {
    return TheHub().isConnecting && BoundService();
}

Event<>& GooglePlayService::Connected() {
    return TheHub().connected;
}

Event<>& GooglePlayService::Disconnected() {
    return TheHub().disconnected;
}

CloudSaveGameManager* GooglePlayService::SaveGameManager() {
    return BoundService() ? TheHub().saveGameManager.get() : nullptr;
}

}
