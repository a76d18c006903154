#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/GameObject.h"

namespace Engine {

enum class LoadMode { Single, Additive };

/// A loaded scene: the owner of its root objects.
class Scene {
public:
    explicit Scene(std::string name, std::string file = {})
        : m_name(std::move(name)), m_file(std::move(file)), m_serial(++s_lastSerial) {}

    const std::string& GetName() const { return m_name; }
    /// The name that it was loaded by, which names its file.
    const std::string& File() const { return m_file; }
    /// A number that no other scene of the run has had, as a scene that is unloaded may leave its place to another.
    int Serial() const { return m_serial; }
    std::span<GameObject* const> Roots() const { return m_roots; }

private:
    friend class GameObject;

    std::string m_name;
    std::string m_file;
    int m_serial;
    std::vector<GameObject*> m_roots;
    static inline int s_lastSerial = 0;
};

/// A load in progress; a routine can await it.
struct SceneLoad : Awaitable {
    std::string name;
    LoadMode mode = LoadMode::Single;
    float progress = 0.0f;  ///< 0..1.
    bool isDone = false;
    /// Done, but the file was faulty and nothing was loaded; the error has been logged.
    bool failed = false;

    bool KeepWaiting() const override { return !isDone; }
};

/// The loaded scenes. A scene "Name" is the file content/scenes/name.lua; swaps happen at the very end of a frame.
namespace Scenes {

bool Exists(std::string_view name);
/// Swaps at the end of this frame. Logs an error for an unknown name.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Takes a few frames, so that a loading screen shows; an additive one more, while its file runs on the content
/// reader's thread, so that only building the objects costs the frame. None for an unknown name.
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Unloads the additive scene that owns the object, at the end of this frame.
void Unload(const GameObject& member);
/// Forgets the content of so many additive scenes that are no longer loaded, nor on their way, beyond the `kept` that
/// were asked for last, and destroys the assets made from it; true when there are more. Each costs a frame a
/// millisecond or two, and building such a scene again costs it more than the first time did, so a streamer asks now
/// and then, and keeps the tiles that it may soon need again.
bool UnloadUnusedAssets(int files = std::numeric_limits<int>::max(), int kept = 0);

const std::string& ActiveName();

/// Moves the objects by the offset, which should be everything that stands in the world, and then raises
/// OriginShifted, on which every service that keeps world positions (particles, trails, sounds, trigger sweeps, merged
/// scenery and its shadows, camera focus) moves them too. Bodies keep their velocities and movers their ground.
void ShiftOrigin(Vec3 offset, std::span<GameObject* const> objects);
Event<Vec3>& OriginShifted();
/// Raised with the scene's name after its creation steps.
Event<const std::string&, LoadMode>& Loaded();

// Searches over the active objects of all scenes, in hierarchy order. They walk everything: keep the result.

std::vector<GameObject*> ActiveRoots();
GameObject* FindObject(std::string_view nameOrPath);
GameObject* FindWithTag(Name tag);
std::vector<GameObject*> FindAllWithTag(Name tag);

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> matches;
    for (const GameObject* root : ActiveRoots())
        for (T* match : root->GetComponentsInChildren<T>()) matches.push_back(match);
    return matches;
}

template <class T>
T* Find() {
    const std::vector<T*> matches = FindAll<T>();
    return matches.empty() ? nullptr : matches.front();
}

}

}
