#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/content/Assets.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Script.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// The state behind Assets: the index of content/, the sandbox that runs its files, and what was made from them.
/// A name is only ever looked up in the index, so none can reach outside the folder.
class AssetLibrary : public Service<AssetLibrary> {
public:
    explicit AssetLibrary(const std::string& folder);

    bool HasFile(std::string_view path) const;
    void AddSource(std::string_view path, std::string source);
    std::vector<std::string> List(std::string_view folder);

    /// What the file or bundle entry holds.
    std::optional<Reader> Find(std::string_view path);
    /// Starts running a whole file on the reader's thread, so that a later Find costs the frame little. That Find waits
    /// for the reader if it has not finished.
    void ReadAhead(std::string_view path);
    /// Forgets what was read ahead from so many files that are no longer in use, beyond the `kept` that were asked for
    /// last, and destroys the assets and templates that were made from their tables, which nothing else can reach: a
    /// streamed tile's are read again when it comes back. True when more such files are left.
    bool ReleaseReadAhead(const std::function<bool(const std::string& path)>& isInUse, int files, int kept);
    Object* Load(std::string_view path);
    /// The one asset or template of a table, made on first use.
    Object& Realize(const Reader& source, const std::string& path = {});

    Asset& Adopt(std::unique_ptr<Asset> asset);
    std::vector<Asset*> All() const;
    void DestroyNow(Asset& asset);
    void DestroyAll();

private:
    struct File {
        std::string location;  ///< Empty for a source that is not on disk.
        std::string source;
    };

    Data ReadSource(const std::string& path) const;
    Object& MakeTemplate(const Reader& source);
    Object& MakeAsset(const Reader& source, const std::string& path);
    Asset& Keep(std::unique_ptr<Asset> asset);

    /// The whole content takes some 17 million instructions for its largest file, and well below 100 MB.
    static constexpr ScriptLimits CONTENT_LIMITS{.memoryBytes = std::size_t{1} << 30,
                                                 .instructionsPerCall = 1'000'000'000};

    std::map<std::string, File> m_files;
    /// For sources added while the reader reads.
    mutable std::mutex m_filesMutex;
    Script m_sandbox{CONTENT_LIMITS};
    std::unique_ptr<ContentReader> m_reader;
    std::map<std::string, Data> m_found;
    std::map<std::string, int> m_readAhead;  ///< When each was asked for last.
    int m_lastReadAhead = 0;
    std::unordered_map<const Data::Table*, Ref<Object>> m_realized;
    std::map<int, std::unique_ptr<Asset>> m_assets;  ///< By instance id.
};

}
