/*
 * Keeps a map of named values in memory and mirrors it to one snapshot of the games service. A
 * sign-in starts a download that replaces the map; changes only mark it, and Update or Save later
 * sends the whole map up. One request runs at a time, and each carries the generation it began in,
 * so an answer that outlives its session or its store is ignored. Update has to run regularly,
 * since it alone retries a failed download.
 */
#include "game/world/cloud/CloudStorage.h"

#include "engine/render/Bitmap.h"
#include "engine/services/GamesService.h"
#include "engine/storage/RecordCatalogue.h"
#include "game/core/time/TimeManager.h"
#include "game/world/cloud/GooglePlayService.h"

namespace Velmorian {
namespace {

constexpr std::string_view DESCRIPTION = "Cloud Storage";
/// The shortest wait before a failed download is tried again.
constexpr float RETRY_DELAY = 1.0f;

const RecordCatalogue& Catalogue() {
    static const RecordCatalogue catalogue("Velmorian");
    return catalogue;
}

/// The cover of the values' snapshot, which no list shows: one dark blue pixel.
Bytes DummyCover() {
    static const Bytes png = Bitmap(1, 1, {20, 32, 64, 255}).EncodePng();
    return png;
}

GamesService* Service() {
    return GamesService::IsInstalled() ? &GamesService::Get() : nullptr;
}

}

CloudStorage::CloudStorage(float uploadInterval)
    : m_uploadInterval(uploadInterval), m_self(std::make_shared<CloudStorage*>(this)) {
    // Callbacks hold a weak pointer to m_self instead of this, so a notice or an answer that comes
    // after destruction finds nothing to call.
    const std::weak_ptr<CloudStorage*> self = m_self;
    GooglePlayService::Connected().Add(nullptr, [self] {
        if (const auto store = self.lock()) (*store)->OnConnected();
    });
    GooglePlayService::Disconnected().Add(nullptr, [self] {
        if (const auto store = self.lock()) (*store)->OnDisconnected();
    });
    // A store made after the sign-in has missed its notice and starts the download itself.
    if (GooglePlayService::IsConnected()) OnConnected();
}

CloudStorage::~CloudStorage() {
    // Reset before the waiters run, so that nothing they set off can reach this object through a
    // callback.
    m_self.reset();
    SettleWaiters();
}

Bytes CloudStorage::Encode(Values& values) {
    return Archive::Write(Catalogue(), values);
}

CloudStorage::Values CloudStorage::Decode(ByteView bytes) {
    return Archive::Read<Values>(Catalogue(), bytes);
}

bool CloudStorage::IsAvailable() const {
    return GooglePlayService::IsConnected();
}

void CloudStorage::WhenLoaded(std::function<void()> then) {
    if (m_isDownloading)
        m_loadWaiters.push_back(std::move(then));
    else
        then();
}

void CloudStorage::SettleWaiters() {
    // The list is emptied before the first call, so a waiter that calls WhenLoaded again cannot
    // disturb the loop.
    for (const auto& waiter : std::exchange(m_loadWaiters, {})) waiter();
}

void CloudStorage::Set(std::string_view key, Boxed value) {
    if (!IsAvailable()) return;
    m_data.insert_or_assign(std::string(key), std::move(value));
    m_isDirty = true;
}

void CloudStorage::DeleteAll() {
    if (!IsAvailable()) return;
    m_data.clear();
    m_isDirty = true;
}

void CloudStorage::Update() {
    const bool busy = m_isUploading || m_isDownloading;
    // The timer is held at zero while there is nothing to do, so the wait counts from the change
    // and not from the last upload. Further changes do not restart it.
    if (!IsAvailable() || busy || (m_isLoaded && !m_isDirty)) {
        m_elapsedTime = 0.0f;
        return;
    }
    m_elapsedTime += TimeManager::DeltaTime();
    // With an interval of 0.2 a retry still waits 1 second; with 30 it waits 30.
    if (!m_isLoaded) {
        // The account's values never arrived: fetch them before anything may replace them.
        if (m_elapsedTime >= std::max(m_uploadInterval, RETRY_DELAY)) Download();
        return;
    }
    if (m_elapsedTime >= m_uploadInterval) Upload();
}

void CloudStorage::Save() {
    if (m_isDirty && m_isLoaded && IsAvailable() && !m_isUploading && !m_isDownloading) Upload();
}

void CloudStorage::Upload() {
    GamesService* service = Service();
    if (!service || m_isUploading || m_isDownloading) return;
    // Cleared before the request, so that a Set made during the upload marks the store again.
    // Clearing it on success would leave that change unsent.
    m_isDirty = false;
    m_elapsedTime = 0.0f;
    m_isUploading = true;
    const std::weak_ptr<CloudStorage*> self = m_self;
    service->Commit(std::string(SAVE_ID), std::string(DESCRIPTION), DummyCover(), Encode(m_data),
                    [self, generation = m_generation](SnapshotStatus status) {
                        const auto store = self.lock();
                        if (!store || (*store)->m_generation != generation) return;
                        CloudStorage& it = **store;
                        it.m_isUploading = false;
                        if (status != SnapshotStatus::Success) it.m_isDirty = true;
                    });
}

void CloudStorage::Download() {
    GamesService* service = Service();
    if (!service || m_isUploading || m_isDownloading) return;
    m_elapsedTime = 0.0f;
    m_isDownloading = true;
    const std::weak_ptr<CloudStorage*> self = m_self;
    service->Open(std::string(SAVE_ID), [self, generation = m_generation](SnapshotStatus status, Snapshot snapshot) {
        const auto store = self.lock();
        if (!store || (*store)->m_generation != generation) return;
        CloudStorage& it = **store;
        it.m_isDownloading = false;
        if (status == SnapshotStatus::Success) {
            try {
                it.m_data = Decode(snapshot.data);
            } catch (const std::exception& error) {
                Log::Warning("The account's values could not be read: {}", error.what());
                it.m_data.clear();
            }
            it.m_isLoaded = true;
        } else if (status == SnapshotStatus::NotFound) {
            // An account without a snapshot counts as loaded; otherwise the store would go on
            // asking and never upload its first values.
            it.m_isLoaded = true;
        }
        // Waiters run after a failure too: they learn that the attempt is over, not that the
        // values are there.
        it.SettleWaiters();
    });
}

void CloudStorage::OnConnected() {
    // Earlier requests are orphaned by the new number, so their flags can be cleared without
    // waiting. Download would refuse to start with either still set.
    ++m_generation;
    m_elapsedTime = 0.0f;
    m_isLoaded = false;
    m_isUploading = m_isDownloading = false;
    Download();
}

void CloudStorage::OnDisconnected() {
    ++m_generation;
    m_data.clear();
    m_elapsedTime = 0.0f;
    m_isUploading = m_isDownloading = false;
    m_isLoaded = false;
    // Last, so that waiters find the store already emptied and idle.
    SettleWaiters();
}

}
