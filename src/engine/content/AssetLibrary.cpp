/*
 * Turns content files into Data, and Data into assets and templates. Find matches a path to an
 * indexed file, takes its table from the reader's thread or runs it in the library's own sandbox,
 * and keeps the result in m_found. Load and Realize then make one object per table, known in
 * m_realized by the table's address. Assets are owned by m_assets until DestroyNow passes them to
 * Lifecycle.
 */
#include "engine/content/AssetLibrary.h"

#include <filesystem>

#include "engine/base/Text.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Sandbox.h"
#include "engine/object/Lifecycle.h"
#include "engine/platform/Folders.h"

namespace Engine {

namespace {

// A bundle is not listed itself, only its entries, at any depth: a bundle at props with an entry
// Chair gives props/chair.
void ListEntries(const std::string& path, const Data& data, std::vector<std::string>& paths) {
    if (data.ClassName() != "bundle") return paths.push_back(path);
    for (const auto& [name, entry] : data.Named()) ListEntries(path + '/' + ToLower(name), entry, paths);
}

}

AssetLibrary::AssetLibrary(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".lua") continue;
        // Data/Layers.lua below the folder gets the key data/layers.
        const std::string path = entry.path().lexically_relative(folder).replace_extension().generic_string();
        m_files[ToLower(path)].location = entry.path();
    }

    m_sandbox.Bind("read_source", [this](const Data& arguments) { return ReadSource(arguments[0].Text()); });
    m_sandbox.Bind("is_class", [](const Data& arguments) { return FindType(arguments[0].Text()) != nullptr; });
    m_sandbox.RunTrusted(CONTENT_SANDBOX, "sandbox");
    // Made last, because its thread starts at once and may call ReadSource, which needs the index
    // filled above.
    m_reader =
        std::make_unique<ContentReader>([this](const std::string& path) { return ReadSource(path); }, CONTENT_LIMITS);
}

Data AssetLibrary::ReadSource(const std::string& path) const {
    // Copied under the lock, so that the disk is read without holding it and AddSource need not
    // wait for that.
    File copy;
    {
        const std::lock_guard lock(m_filesMutex);
        const auto file = m_files.find(path);
        if (file == m_files.end()) return {};
        copy = file->second;
    }
    return copy.location.empty() ? copy.source : ReadProjectFile(copy.location);
}

bool AssetLibrary::HasFile(std::string_view path) const {
    return m_files.contains(ToLower(path));
}

void AssetLibrary::AddSource(std::string_view path, std::string source) {
    const std::lock_guard lock(m_filesMutex);
    m_files[ToLower(path)] = {{}, std::move(source)};
}

std::vector<std::string> AssetLibrary::List(std::string_view folder) {
    // The closing slash keeps whole names apart: items/ matches the file items and items/sword,
    // but not itemsets.
    const std::string prefix = folder.empty() ? "" : ToLower(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [path, file] : m_files)
        if ((path + '/').starts_with(prefix) && !(prefix.empty() && path.starts_with("lib/")))
            ListEntries(path, Find(path)->Raw(), paths);
    return paths;
}

std::optional<Reader> AssetLibrary::Find(std::string_view path) {
    const std::string key = ToLower(path);
    std::string file = key;
    // Drops trailing names until a file matches: items/swords/iron may be an entry of items/swords
    // or of items. The longest match wins.
    while (!m_files.contains(file)) {
        const std::size_t slash = file.rfind('/');
        if (slash == file.npos) return std::nullopt;
        file.resize(slash);
    }

    auto found = m_found.find(key);
    if (found == m_found.end() && m_reader->IsRequested(key)) {
        // Only Find takes results, so one that was requested is sure to come. Take also removes
        // it: after an error nothing is kept, and the next Find runs the file in m_sandbox.
        ContentReader::Result read = *m_reader->Take(key, true);
        if (!read.error.empty()) throw ContentError(fmt::format("content/{}.lua: {}", file, read.error));
        found = m_found.emplace(key, std::move(read.data)).first;
    }
    if (found == m_found.end()) {
        try {
            found = m_found.emplace(key, m_sandbox.CallForConstant("load_content", key)).first;
        } catch (const ScriptError& error) {
            throw ContentError(fmt::format("content/{}.lua: {}", file, error.what()));
        }
    }
    // A nil result stays in m_found too, so asking again for a missing entry does not run the
    // sandbox.
    if (found->second.IsNil()) return std::nullopt;
    // For the file items/swords and the key items/swords/iron the place ends in swords/iron.
    // Without a slash in the file, rfind gives npos, and adding 1 wraps to 0, which keeps the
    // whole key.
    return Reader(found->second, fmt::format("content/{}.lua: {}", file, key.substr(file.rfind('/') + 1)));
}

void AssetLibrary::ReadAhead(std::string_view path) {
    const std::string key = ToLower(path);
    // Whole files only; the path of a bundle entry is ignored.
    if (!m_files.contains(key)) return;
    // Asking again renews the number, even for a file already read, so it counts as recent in
    // ReleaseReadAhead.
    m_readAhead[key] = ++m_lastReadAhead;
    if (!m_found.contains(key)) m_reader->Request(key);
}

bool AssetLibrary::ReleaseReadAhead(const std::function<bool(const std::string& path)>& isInUse, int files, int kept) {
    // The files out of use, those asked for last first. One still on the reader's thread is in use.
    std::vector<std::pair<int, std::string>> unused;
    for (const auto& [path, asked] : m_readAhead)
        if (m_found.contains(path) && !isInUse(path)) unused.emplace_back(asked, path);
    std::ranges::sort(unused, std::greater());
    // Skips the most recent ones. With 4 unused, kept 1 and files 2, it frees the second and third
    // and returns true at the fourth.
    for (size_t i = size_t(std::max(kept, 0)); i < unused.size(); ++i) {
        if (files-- <= 0) return true;
        const std::string& path = unused[i].second;
        const auto found = m_found.find(path);
        std::vector<const Data*> open{&found->second};
        // Tables may be shared or refer to themselves in a circle, so each is visited once.
        std::set<const Data::Table*> seen;
        while (!open.empty()) {
            const Data& data = *open.back();
            open.pop_back();
            if (!data.IsTable() || !seen.insert(data.GetTable()).second) continue;
            for (const Data& item : data.Items()) open.push_back(&item);
            for (const auto& [name, field] : data.Named()) open.push_back(&field);
        }
        for (const Data::Table* table : seen) {
            const auto made = m_realized.find(table);
            if (made == m_realized.end()) continue;
            // The reference may be empty when the object has already been destroyed.
            if (Object* object = made->second) {
                if (auto* asset = dynamic_cast<Asset*>(object))
                    DestroyNow(*asset);
                else
                    Engine::DestroyNow(object);
            }
            // The key is an address, which another table may get once this one is freed, so the
            // entry goes before the data does.
            m_realized.erase(made);
        }
        m_found.erase(found);
        m_readAhead.erase(path);
    }
    return false;
}

// Gives none for a missing path, a table without a class and a bundle, since none of these stands
// for one object.
Object* AssetLibrary::Load(std::string_view path) {
    const std::optional<Reader> source = Find(path);
    if (!source || source->Raw().ClassName().empty() || source->Raw().ClassName() == "bundle") return nullptr;
    return &Realize(*source, ToLower(path));
}

Object& AssetLibrary::Realize(const Reader& source, const std::string& path) {
    // The lookup enters an empty reference for a new table; it is filled by the Make methods or
    // erased on failure.
    if (Object* known = m_realized[source.Raw().GetTable()]) {
        // An asset first reached inline has no path yet and takes the one it is now loaded by.
        if (auto* asset = dynamic_cast<Asset*>(known); asset && asset->m_path.empty()) asset->m_path = path;
        return *known;
    }

    const std::string_view className = source.Raw().ClassName();
    try {
        return className == "object" || className == "scene" ? MakeTemplate(source) : MakeAsset(source, path);
    } catch (const std::exception& error) {
        // Without this, the next use would get the half-read object instead of trying again.
        m_realized.erase(source.Raw().GetTable());
        if (dynamic_cast<const ContentError*>(&error)) throw;
        source.Fail(error.what());
    }
}

// Both are entered before their fields are read, so that content may refer to itself in a circle.

Object& AssetLibrary::MakeTemplate(const Reader& source) {
    ObjectBuilder builder;
    GameObject& object = builder.BuildShape(source);
    m_realized[source.Raw().GetTable()] = object;
    builder.ReadComponents();
    return object;
}

Object& AssetLibrary::MakeAsset(const Reader& source, const std::string& path) {
    const TypeInfo* type = FindType(source.Raw().ClassName());
    std::unique_ptr<Object> made = type && type->create ? type->create() : nullptr;
    // An unknown class, one that cannot be created and one that is no Asset all arrive here as
    // null. The static_cast below relies on this check.
    source.Expect(dynamic_cast<Asset*>(made.get()), "an asset or a template");

    Asset& asset = Keep(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
    asset.m_path = path;
    m_realized[source.Raw().GetTable()] = asset;
    Detail::ReadFields(Reader(source.Raw(), source.Where()), *type, static_cast<Object*>(&asset));
    asset.OnLoaded();
    return asset;
}

Asset& AssetLibrary::Keep(std::unique_ptr<Asset> asset) {
    const int id = asset->InstanceId();
    return *(m_assets[id] = std::move(asset));
}

Asset& AssetLibrary::Adopt(std::unique_ptr<Asset> asset) {
    Asset& kept = Keep(std::move(asset));
    kept.OnLoaded();
    return kept;
}

std::vector<Asset*> AssetLibrary::All() const {
    std::vector<Asset*> assets;
    for (const auto& [id, asset] : m_assets) assets.push_back(asset.get());
    return assets;
}

void AssetLibrary::DestroyNow(Asset& asset) {
    // Taken out of the map before OnDestroy runs, so that a nested call for the same asset finds
    // nothing and returns.
    auto owned = m_assets.extract(asset.InstanceId());
    if (!owned) return;
    Guarded(&asset, [&] { asset.OnDestroy(); });
    asset.Invalidate();
    // Ownership moves to Lifecycle instead of ending here.
    Lifecycle::Get().Bury(std::move(owned.mapped()));
}

// Goes from the highest id down and looks at the map afresh each round, so OnDestroy may itself
// destroy other assets.
void AssetLibrary::DestroyAll() {
    while (!m_assets.empty()) DestroyNow(*m_assets.rbegin()->second);
}

std::string Asset::ToString() const {
    return m_path.empty() ? Object::ToString() : fmt::format("{} \"{}\"", ClassName(), m_path);
}

Object* Assets::LoadObject(std::string_view path) {
    return AssetLibrary::Get().Load(path);
}

Asset& Assets::Adopt(std::unique_ptr<Asset> asset) {
    return AssetLibrary::Get().Adopt(std::move(asset));
}

std::vector<Asset*> Assets::All() {
    return AssetLibrary::Get().All();
}

std::vector<std::string> Assets::List(std::string_view folder) {
    return AssetLibrary::Get().List(folder);
}

void Assets::AddSource(std::string_view path, std::string luaSource) {
    AssetLibrary::Get().AddSource(path, std::move(luaSource));
}

// Gives -1 when data/layers is missing or does not have the name.
int LayerByName(std::string_view name) {
    const std::optional<Reader> layers = AssetLibrary::Get().Find("data/layers");
    return layers && layers->Has(name) ? static_cast<int>(Detail::ReadInteger((*layers)[name], 0, LAYER_COUNT - 1))
                                       : -1;
}

}
