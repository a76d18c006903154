#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Type.h"

namespace Engine {

class AssetLibrary;

/// Data that lives outside scenes and takes no frame steps: a mesh, a clip, a catalogue.
class Asset : public Object {
public:
    static void Describe(Type<Asset>&) {}

    /// The path that it was loaded by, in lower case; empty for one written inline or made at run time.
    const std::string& Path() const { return m_path; }
    std::string ToString() const override;

private:
    friend class AssetLibrary;

    /// The authored fields are in place. A `std::exception` thrown here is reported as a fault of the file.
    virtual void OnLoaded() {}
    virtual void OnDestroy() {}

    std::string m_path;
};

/// The assets and templates of content/, loaded on first use and kept for the run.
///
/// A path has no extension and ignores case. It names a file, or an entry of a file that returns `bundle { ... }`.
/// A missing one gives none; a faulty file throws ContentError.
namespace Assets {

Object* LoadObject(std::string_view path);

/// T is an Asset class, or GameObject for a template. None when the path holds something else.
template <class T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(LoadObject(path));
}

/// Takes over an asset made at run time and runs its OnLoaded. It lives until Destroy() or the end of the run.
Asset& Adopt(std::unique_ptr<Asset> asset);

template <class T>
T& Create() {
    TypeOf<T>();
    return static_cast<T&>(Adopt(std::make_unique<T>()));
}

/// A run-time asset of the same class with copies of the authored fields.
template <class T>
T& CreateCopy(const T& original) {
    return static_cast<T&>(Adopt(Clone(original)));
}

/// Every living asset, in order of creation.
std::vector<Asset*> All();

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (Asset* asset : All())
        if (T* match = dynamic_cast<T*>(asset)) matches.push_back(match);
    return matches;
}

/// The paths of all files and bundle entries below a folder ("" for all but lib/), sorted. Runs those files.
std::vector<std::string> List(std::string_view folder);

/// Adds a file that is not on disk, or replaces one that has not been used yet; for tests.
void AddSource(std::string_view path, std::string luaSource);

}

}
