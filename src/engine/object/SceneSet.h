#pragma once

#include <list>

#include "engine/object/Runtime.h"
#include "engine/object/Scenes.h"

namespace Engine {

class StagedSceneBuild;

/// The state behind Scenes: what is loaded, and the swaps that wait for the end of a frame.
class SceneSet : public Service<SceneSet> {
public:
    SceneSet();

    Event<const std::string&, LoadMode> Loaded;
    Event<Vec3> OriginShifted;

    Scene& Active() { return m_scenes.front(); }
    /// Holds the roots that survive loads.
    Scene& Kept() { return m_kept; }
    std::vector<GameObject*> ActiveRoots() const;

    /// The swap comes at the end of the given number of frames. None for an unknown name.
    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, LoadMode mode, int frames);
    void RequestUnload(Scene& scene);
    void RunSwaps();
    /// Whether a scene loaded from the file, or one on its way, or its unloading is due.
    bool IsInUse(std::string_view file) const;
    void DestroyEverything();

private:
    struct Request {
        std::shared_ptr<SceneLoad> load;
        int framesLeft = 0;
        /// An additive scene's objects, made over its last frames.
        std::shared_ptr<StagedSceneBuild> build;
    };

    /// Begins or goes on with an additive scene's build; false when its file has failed.
    bool Build(Request& request);
    void Swap(SceneLoad& load, StagedSceneBuild* build);
    void RunUnloads();
    void EmptyLoadedScenes();

    std::list<Scene> m_scenes;  ///< The first is the active one.
    Scene m_kept{"Kept"};
    std::vector<Request> m_requests;
    std::vector<const Scene*> m_unloads;
};

}
