#pragma once

#include "engine/storage/Archive.h"
#include "game/Common.h"
#include "game/world/cloud/ICloudStorage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmorian {

/// The account's values, kept in one snapshot of the games service. It downloads them on each sign-in and uploads
/// a change after the upload interval, or at once on Save().
///
/// An upload waits until a download has succeeded or found no snapshot, so that values that never arrived never
/// replace the account's; a failed download is tried again. A failed upload leaves the store changed, to go out
/// with the next one. Answers to requests made before a sign-out are dropped.
class CloudStorage final : public ICloudStorage {
public:
    using Values = std::map<std::string, Boxed, std::less<>>;

    /// Seconds from a change to its upload; a failed download is tried again after the same, or a second.
    explicit CloudStorage(float uploadInterval);
    ~CloudStorage() override;

    bool IsAvailable() const override;
    bool IsSaving() const override { return m_isUploading; }
    bool IsLoading() const override { return m_isDownloading; }
    void WhenLoaded(std::function<void()> then) override;

    void Save() override;
    void Update() override;
    /// While signed in: forgets every value, and uploads that.
    void DeleteAll();

    void SetBool(std::string_view key, bool value) override { Set(key, value); }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    bool GetBool(std::string_view key, bool defaultValue) const override { return Get(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) const override { return Get(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }
    std::string GetString(std::string_view key, std::string defaultValue) const {
        return Get(key, std::move(defaultValue));
    }

    /// The snapshot's bytes for these values, and back; throws on bytes that hold anything else.
    static Bytes Encode(Values& values);
    static Values Decode(ByteView bytes);

private:
    void Set(std::string_view key, Boxed value);
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        if (!IsAvailable()) return defaultValue;
        const auto found = m_data.find(key);
        const T* value = found == m_data.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    void OnConnected();
    void OnDisconnected();
    void Upload();
    void Download();
    void SettleWaiters();

    Values m_data;
    float m_uploadInterval = 0.0f;
    float m_elapsedTime = 0.0f;
    bool m_isDirty = false;
    bool m_isUploading = false;
    bool m_isDownloading = false;
    bool m_isLoaded = false;  ///< a download since the sign-in succeeded or found nothing
    /// Counts sign-ins and sign-outs; an answer of another one finds nothing to write into.
    int m_generation = 0;
    std::vector<std::function<void()>> m_loadWaiters;
    std::shared_ptr<CloudStorage*> m_self;
};

}
