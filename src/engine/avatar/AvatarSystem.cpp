#include "engine/avatar/AvatarSystem.h"

#include "engine/avatar/FigureMesh.h"
#include "engine/object/Scenes.h"
#include "engine/render/Mesh.h"

#include <future>

namespace Engine {

namespace {

/// An owner that was made at the end of a frame has its first frame before it hears of its figure.
constexpr int BUILD_FRAMES = 2;
/// How many of the figures last asked for are kept when nobody wears them, so that somebody whom a spawner brings and
/// takes away with the hero's steps is not built anew each time. They go with the scene.
constexpr std::size_t KEPT_FIGURES = 8;

struct OwnedMesh {
    ~OwnedMesh() { Destroy(mesh); }

    Ref<Mesh> mesh = Assets::Create<Mesh>();
};

}

void AvatarSystem::Request(Avatar& avatar) {
    m_pending.push_back({avatar, Time::FrameCount() + BUILD_FRAMES});
}

void AvatarSystem::FinishDueBuilds() {
    if (!m_kept.empty() && Scenes::ActiveName() != m_keptScene) m_kept.clear();
    // A build that is finished may ask for another, which joins the list.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].frame > Time::FrameCount()) {
            if (m_pending[i].frame == Time::FrameCount() + 1 && m_pending[i].avatar) BeginTriangles(m_pending[i]);
            continue;
        }
        PendingBuild build = std::exchange(m_pending[i], {});
        if (Avatar* avatar = build.avatar)
            Guarded(avatar, [&] { avatar->FinishBuild(MeshOf(avatar->Recipe(), build)); });
    }
    std::erase_if(m_pending, [](const PendingBuild& build) { return !build.avatar; });
}

void AvatarSystem::BeginTriangles(PendingBuild& build) {
    const FigureRecipe& recipe = build.avatar->Recipe();
    if (build.triangles.valid() || !recipe.race) return;
    build.fingerprint = FingerprintOf(recipe);
    if (const auto known = m_meshes.find(build.fingerprint); known != m_meshes.end() && !known->second.expired())
        return;
    build.triangles = std::async(std::launch::async, [source = SourceOf(recipe)] { return BuildFigureMesh(source); });
}

std::shared_ptr<const Ref<Mesh>> AvatarSystem::MeshOf(const FigureRecipe& recipe, PendingBuild& build) {
    std::erase_if(m_meshes, [](const auto& entry) { return entry.second.expired(); });
    const std::string fingerprint = FingerprintOf(recipe);
    auto& known = m_meshes[fingerprint];
    std::shared_ptr<const Ref<Mesh>> mesh = known.lock();
    if (!mesh) {
        const auto owned = std::make_shared<OwnedMesh>();
        // The recipe may have changed since its triangles were begun.
        const bool isMade = build.triangles.valid() && build.fingerprint == fingerprint;
        owned->mesh->SetGeometry(isMade ? build.triangles.get() : BuildFigureMesh(recipe));
        owned->mesh->SetBindPoses(BindPosesOf(*recipe.race));
        mesh = std::shared_ptr<const Ref<Mesh>>(owned, &owned->mesh);
        known = mesh;
    }
    m_keptScene = Scenes::ActiveName();
    std::erase(m_kept, mesh);
    if (m_kept.size() == KEPT_FIGURES) m_kept.pop_back();
    m_kept.insert(m_kept.begin(), mesh);
    return mesh;
}

}
