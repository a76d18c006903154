/*
 * Builds a figure in two steps. Build prepares skeleton and renderer at once and queues the avatar
 * with the AvatarSystem, which later calls FinishBuild with the mesh to fit it to the bones, scale
 * the figure and raise the events.
 */
#include "engine/avatar/Avatar.h"

#include "engine/animation/Animator.h"
#include "engine/avatar/AvatarSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

void FigureGenerator::Describe(Type<FigureGenerator>& type) {
    type.Field("material", &FigureGenerator::material);
}

// The material reaches the renderer only when that is created, so this has to come before the
// first Build.
void Avatar::Initialize(const FigureGenerator& generator) {
    m_material = generator.material;
}

void Avatar::SetAnimatorController(AnimatorController& controller) {
    Owner().GetOrAddComponent<Animator>().SetController(&controller);
}

void Avatar::Build() {
    if (!m_recipe.race) return Log::Error(this, "An avatar cannot be built without a race");
    PrepareSkeleton(*m_recipe.race);
    // Further calls before the figure is finished add no second request; the recipe is read when
    // the build is due, so their changes still count.
    if (!std::exchange(m_dirty, true)) AvatarSystem::Get().Request(*this);
}

SkinnedMeshRenderer* Avatar::GetRenderer() const {
    return m_renderer;
}

void Avatar::PrepareSkeleton(const AvatarRace& race) {
    const std::string& topBone = race.skeleton->GetName();
    m_skeleton = Owner().FindDescendant(topBone);
    if (!m_skeleton) {
        m_skeleton = Instantiate(*race.skeleton, &Owner());
        // The next Build looks for the skeleton by this name and then reuses it.
        m_skeleton->SetName(topBone);
    }

    if (m_renderer) return;
    m_renderer = GameObject::Create("Figure", &Owner()).AddComponent<SkinnedMeshRenderer>();
    m_renderer->Owner().SetLayer(Owner().Layer());
    if (m_material) m_renderer->SetSharedMaterials({m_material});
}

void Avatar::FinishBuild(std::shared_ptr<const Ref<Mesh>> mesh) {
    // Cleared first, so that a listener called below can ask for another Build and have it queued.
    m_dirty = false;
    const AvatarRace& race = *m_recipe.race;
    const bool isFirst = !std::exchange(m_mesh, std::move(mesh));

    std::vector<Ref<GameObject>> bones;
    // The order must be that of race.bones, since the vertices' bone numbers and the bind poses
    // follow it too.
    for (const std::string& name : race.bones) bones.push_back(m_skeleton->FindDescendant(name));
    m_renderer->SetMesh(*m_mesh);
    m_renderer->SetBones(std::move(bones));
    if (!m_renderer->RootBone()) m_renderer->SetRootBone(m_skeleton->FindDescendant(race.rootBone));

    const float height = m_recipe.shape ? Clamp01((*m_recipe.shape)[BodyShape::Trait::Height]) : 0.5f;
    // With a heightRange of 0.05, a height of 0 scales to 0.95, 0.5 to 1 and 1 to 1.05.
    m_skeleton->SetLocalScale(Vec3(1.0f + race.heightRange * (height * 2.0f - 1.0f)));

    for (const SlotData& slot : m_recipe.slots)
        if (slot.asset && slot.asset->Placed.HasListeners())
            slot.asset->Placed(*this, slot, *m_renderer->Materials().front());
    (isFirst ? Created : Updated)();
}

}
