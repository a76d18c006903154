#include "engine/avatar/AvatarSystem.h"

#include "engine/avatar/FigureMesh.h"
#include "engine/object/Scenes.h"
#include "engine/render/Mesh.h"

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
    for (std::size_t i = 0; i < m_pending.size() && m_pending[i].frame <= Time::FrameCount(); ++i)
        if (Avatar* avatar = std::exchange(m_pending[i].avatar, nullptr))
            Guarded(avatar, [&] { avatar->FinishBuild(MeshOf(avatar->Recipe())); });
    std::erase_if(m_pending, [](const PendingBuild& build) { return !build.avatar; });
}

std::shared_ptr<const Ref<Mesh>> AvatarSystem::MeshOf(const FigureRecipe& recipe) {
    std::erase_if(m_meshes, [](const auto& entry) { return entry.second.expired(); });
    auto& known = m_meshes[FingerprintOf(recipe)];
    std::shared_ptr<const Ref<Mesh>> mesh = known.lock();
    if (!mesh) {
        const auto owned = std::make_shared<OwnedMesh>();
        owned->mesh->SetGeometry(BuildFigureMesh(recipe));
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
