#include "engine/object/SceneSet.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/object/Lifecycle.h"

namespace Engine {

namespace {

constexpr int ASYNC_LOAD_FRAMES = 3;
/// Long enough for the reader's thread to run a tile of a streamed world, so that the swap need not wait for it, and
/// then for the objects to be made over the last few (BUILD_FRAMES) of them. Each step comes at its frame however long
/// the reading took, so that a run repeats exactly.
constexpr int ASYNC_ADDITIVE_LOAD_FRAMES = 16;
constexpr int BUILD_FRAMES = 5;

std::string PathOfScene(std::string_view name) {
    return fmt::format("scenes/{}", name);
}

/// Destroy steps may make new objects, which go too.
void Empty(Scene& scene) {
    while (!scene.Roots().empty()) DestroyNow(scene.Roots().back());
}

}

SceneSet::SceneSet() {
    m_scenes.emplace_back("");
}

std::vector<GameObject*> SceneSet::ActiveRoots() const {
    std::vector<GameObject*> roots;
    const auto collect = [&](const Scene& scene) {
        std::ranges::copy_if(scene.Roots(), std::back_inserter(roots), &GameObject::IsActive);
    };
    std::ranges::for_each(m_scenes, collect);
    collect(m_kept);
    return roots;
}

std::shared_ptr<SceneLoad> SceneSet::RequestLoad(std::string_view name, LoadMode mode, int frames) {
    if (!Scenes::Exists(name)) return nullptr;
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    // An additive scene that may take frames has its file run on the reader's thread meanwhile. A whole scene is read
    // here, where what it shares with the others is made once.
    if (mode == LoadMode::Additive && frames > 1) AssetLibrary::Get().ReadAhead(PathOfScene(name));
    m_requests.push_back({load, frames});
    return load;
}

void SceneSet::RequestUnload(Scene& scene) {
    if (&scene != &Active() && &scene != &m_kept) m_unloads.push_back(&scene);
}

void SceneSet::RunSwaps() {
    RunUnloads();
    // What the new scenes ask for waits for the next frame.
    for (std::size_t i = 0, count = m_requests.size(); i < count; ++i) {
        const std::shared_ptr<SceneLoad> load = m_requests[i].load;
        const int framesLeft = m_requests[i].framesLeft;
        if (framesLeft > 1) {
            --m_requests[i].framesLeft;
            load->progress += (1.0f - load->progress) / static_cast<float>(framesLeft);
            if (framesLeft <= BUILD_FRAMES && load->mode == LoadMode::Additive && !Build(m_requests[i]))
                load->failed = load->isDone = true;
            continue;
        }
        load->progress = 1.0f;

        // The fault in the file has been logged; whoever waits hears that nothing came.
        load->failed = !Guarded(nullptr, [&] { Swap(*load, m_requests[i].build.get()); });
        load->isDone = true;
    }
    std::erase_if(m_requests, [](const Request& request) { return request.load->isDone; });
}

void SceneSet::RunUnloads() {
    while (!m_unloads.empty()) {
        const Scene* doomed = m_unloads.back();
        const auto scene = std::ranges::find_if(m_scenes, [&](const Scene& other) { return &other == doomed; });
        Empty(*scene);
        std::erase(m_unloads, doomed);
        m_scenes.erase(scene);
    }
}

bool SceneSet::Build(Request& request) {
    return Guarded(nullptr, [&] {
        // Each frame before the swap reads a share of what is left.
        if (request.build) {
            request.build->Advance(request.framesLeft);
            return;
        }
        const Reader source = *AssetLibrary::Get().Find(PathOfScene(request.load->name));
        source.Expect(source.Raw().ClassName() == "scene", "a scene");
        request.build = std::make_shared<StagedSceneBuild>(source);
    });
}

void SceneSet::Swap(SceneLoad& load, StagedSceneBuild* build) {
    // Built first, so that a faulty file leaves the old scene as it is.
    const Reader source = *AssetLibrary::Get().Find(PathOfScene(load.name));
    source.Expect(source.Raw().ClassName() == "scene", "a scene");
    const std::vector<GameObject*> roots = build ? build->Finish() : ObjectBuilder::BuildScene(source);
    const std::string file = std::exchange(load.name, source.Get<std::string>("name"));

    if (load.mode == LoadMode::Single) {
        EmptyLoadedScenes();
        m_scenes.clear();
    }
    Lifecycle::Get().Enter(roots, m_scenes.emplace_back(load.name, file));
    load.isDone = true;
    Loaded(load.name, load.mode);
}

bool SceneSet::IsInUse(std::string_view file) const {
    const auto isFile = [&](std::string_view name) { return ToLower(PathOfScene(name)) == file; };
    return std::ranges::any_of(m_scenes, [&](const Scene& scene) { return isFile(scene.File()); }) ||
           std::ranges::any_of(m_requests, [&](const Request& request) { return isFile(request.load->name); });
}

void SceneSet::EmptyLoadedScenes() {
    // The active scene last: whatever destroy steps create joins it.
    std::for_each(m_scenes.rbegin(), m_scenes.rend(), Empty);
    m_unloads.clear();
}

void SceneSet::DestroyEverything() {
    // A scene half made has objects of its own, which go before the lifecycle frees the rest.
    m_requests.clear();
    EmptyLoadedScenes();
    Empty(m_kept);
    Empty(Active());
}

bool Scenes::Exists(std::string_view name) {
    return AssetLibrary::Get().HasFile(PathOfScene(name));
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    if (!SceneSet::Get().RequestLoad(name, mode, 1)) Log::Error("There is no scene \"{}\"", name);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return SceneSet::Get().RequestLoad(name, mode,
                                       mode == LoadMode::Additive ? ASYNC_ADDITIVE_LOAD_FRAMES : ASYNC_LOAD_FRAMES);
}

void Scenes::Unload(const GameObject& member) {
    if (member.IsAlive() && !member.IsTemplate()) SceneSet::Get().RequestUnload(*member.GetScene());
}

bool Scenes::UnloadUnusedAssets(int files, int kept) {
    const SceneSet& scenes = SceneSet::Get();
    return AssetLibrary::Get().ReleaseReadAhead([&](const std::string& file) { return scenes.IsInUse(file); }, files,
                                                kept);
}

void Scenes::ShiftOrigin(Vec3 offset, std::span<GameObject* const> objects) {
    for (GameObject* object : objects)
        if (object && object->IsAlive()) object->SetPosition(object->Position() + offset);
    SceneSet::Get().OriginShifted(offset);
}

Event<Vec3>& Scenes::OriginShifted() {
    return SceneSet::Get().OriginShifted;
}

const std::string& Scenes::ActiveName() {
    return SceneSet::Get().Active().GetName();
}

Event<const std::string&, LoadMode>& Scenes::Loaded() {
    return SceneSet::Get().Loaded;
}

std::vector<GameObject*> Scenes::ActiveRoots() {
    return SceneSet::Get().ActiveRoots();
}

namespace {

/// Visits active objects in hierarchy order until the visitor gives one.
template <class Visitor>
GameObject* Search(std::span<GameObject* const> objects, const Visitor& visit) {
    for (GameObject* object : objects) {
        if (!object->IsActive()) continue;
        if (GameObject* match = visit(*object)) return match;
        if (GameObject* match = Search(object->Children(), visit)) return match;
    }
    return nullptr;
}

}

GameObject* Scenes::FindObject(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    return Search(ActiveRoots(), [&](GameObject& object) -> GameObject* {
        if (object.GetName() != nameOrPath.substr(0, slash)) return nullptr;
        GameObject* match = slash == nameOrPath.npos ? &object : object.Find(nameOrPath.substr(slash + 1));
        return match && match->IsActive() ? match : nullptr;
    });
}

GameObject* Scenes::FindWithTag(Name tag) {
    return Search(ActiveRoots(), [&](GameObject& object) { return object.HasTag(tag) ? &object : nullptr; });
}

std::vector<GameObject*> Scenes::FindAllWithTag(Name tag) {
    std::vector<GameObject*> matches;
    Search(ActiveRoots(), [&](GameObject& object) -> GameObject* {
        if (object.HasTag(tag)) matches.push_back(&object);
        return nullptr;
    });
    return matches;
}

}
