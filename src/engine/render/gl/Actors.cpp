#include "engine/render/gl/Actors.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/Shadows.h"

namespace Engine {
namespace {

/// Beyond the first distance, a mesh is left out once it is so many times its own size away.
constexpr float ALWAYS_SHOWN_WITHIN = 50.0f;
constexpr float SHOWN_TO_SIZES = 42.0f;
/// Where the surface program begins to clear a figure away from the lens, and so where a figure is drawn with faces
/// that fade.
constexpr float FADE_REACH = 2.0f;
/// Beyond this a figure's shadow is a few pixels that cost as much to draw as the figure itself.
constexpr float FIGURE_SHADOW_REACH = 25.0f;
/// A figure's details smaller than this are merged away where they would be about a pixel: in the picture from the
/// first distance on, and in the actors' shadow map, of texels nearly that size, from the second.
constexpr float FIGURE_DETAIL = 0.05f;
constexpr float COARSE_FIGURE_FROM = 20.0f;
constexpr float COARSE_FIGURE_SHADOW_FROM = 10.0f;

/// For each Shader but the lit one, whose options are the scenery's (see Shadows::SurfaceOptions): without shadows and
/// with them, out of the actors' shade and in it. Unlit and additive meshes take no sunlight to shadow.
constexpr Name OTHER_SURFACE_OPTIONS[][2][2] = {
    {{"UNLIT", "UNLIT"}, {"UNLIT", "UNLIT"}},
    {{"ADDITIVE", "ADDITIVE"}, {"ADDITIVE", "ADDITIVE"}},
    {{"DISSOLVE", "DISSOLVE"}, {"DISSOLVE SHADOWED", "DISSOLVE SHADOWED ACTOR_SHADOWS"}},
    {{"ICE", "ICE"}, {"ICE SHADOWED", "ICE SHADOWED ACTOR_SHADOWS"}},
};

bool CastsShadow(const Material& material) {
    return !material.IsSeeThrough() &&
           (material.GetShader() != Shader::Dissolve || material.GetFloat("_Amount") < 0.5f);
}

}

void Actors::Gather(const View& view, float maxDistance, const Bounds& shadowed, std::optional<Vec3> castingSun,
                    const GameObject* subject) {
    m_meshes.DropUnused();
    m_coarseMeshes.DropUnused();
    m_sunCasts = castingSun.has_value();
    for (auto* items : {&m_shadows, &m_solid, &m_seeThrough}) items->clear();

    for (const MeshRenderer* renderer : RenderWorld::Get().meshes)
        if (const Mesh* mesh = renderer->GetMesh(); mesh && !mesh->LocalBounds().IsEmpty())
            Add({mesh, nullptr, renderer}, mesh->LocalBounds().Transformed(renderer->Owner().WorldPose()), view,
                maxDistance, shadowed);
    for (const SkinnedMeshRenderer* renderer : RenderWorld::Get().skinnedMeshes)
        if (const Mesh* mesh = renderer->GetMesh(); mesh && !mesh->LocalBounds().IsEmpty())
            Add({mesh, nullptr, renderer, renderer}, renderer->WorldBounds(), view, maxDistance, shadowed);
    if (subject) MarkFiguresNearLens(view, *subject);

    m_shade.Clear();
    if (castingSun) {
        for (const Item& caster : m_shadows) m_shade.Cast(caster.bounds, *castingSun);
        for (auto* items : {&m_solid, &m_seeThrough})
            for (Item& item : *items)
                item.lookups = shadowed.Intersects(item.bounds) ? m_shade.For(item.bounds) : Lookups::Distant;
    }

    const auto batchOf = [](const Item& item) {
        return std::tuple(item.skinned != nullptr, item.lookups, item.material ? item.material->InstanceId() : 0,
                          item.mesh->InstanceId(), item.fadesNear);
    };
    std::ranges::sort(m_shadows, {}, batchOf);
    std::ranges::sort(m_solid, {}, batchOf);
    std::ranges::sort(m_seeThrough, std::greater(), &Item::distance);
}

void Actors::Add(Item item, const Bounds& bounds, const View& view, float maxDistance, const Bounds& shadowed) {
    item.distance = Distance(view.position, bounds.Center());
    item.gap = view.DistanceTo(bounds);
    item.bounds = bounds;
    const float size = Length(item.mesh->LocalBounds().Size() * item.renderer->Owner().WorldScale());
    if (item.gap > Clamp(size * SHOWN_TO_SIZES, std::min(ALWAYS_SHOWN_WITHIN, maxDistance), maxDistance)) return;

    const MaterialList& materials = item.renderer->AssignedMaterials();
    const auto materialAt = [&](size_t slot) {
        return slot < materials.size() && materials[slot] ? materials[slot].Get() : &Material::Default();
    };

    // A shadow may fall into the picture from something that is itself just out of it.
    const Bounds withShadow{bounds.min - size, bounds.max + size};
    const bool isFarFigure = item.skinned && item.gap > FIGURE_SHADOW_REACH;
    if (m_sunCasts && item.renderer->CastsShadows() && !isFarFigure && CastsShadow(*materialAt(0)) &&
        shadowed.Intersects(bounds) && view.Sees(withShadow)) {
        item.coarse = item.skinned && item.gap > COARSE_FIGURE_SHADOW_FROM;
        m_shadows.push_back(item);
    }
    if (!view.Sees(bounds)) return;
    item.coarse = item.skinned && item.gap > COARSE_FIGURE_FROM;
    for (size_t slot = 0; slot < std::max<size_t>(materials.size(), 1); ++slot) {
        item.material = materialAt(slot);
        (item.material->IsSeeThrough() ? m_seeThrough : m_solid).push_back(item);
    }
}

// A figure is a skinned mesh and whatever hangs from its bones: the weapons that it holds and the gear that it wears.
// A body just out of sight may still hold a blade before the lens, so all near figures count, seen or not.
void Actors::MarkFiguresNearLens(const View& view, const GameObject& subject) {
    m_nearFigures.clear();
    for (const SkinnedMeshRenderer* renderer : RenderWorld::Get().skinnedMeshes) {
        if (!renderer->GetMesh() || renderer->Owner().IsDescendantOf(subject) ||
            view.DistanceTo(renderer->WorldBounds()) >= FADE_REACH)
            continue;
        const GameObject* bones = renderer->RootBone();
        m_nearFigures.push_back(bones && bones->Parent() ? bones->Parent() : &renderer->Owner());
    }
    if (m_nearFigures.empty()) return;
    for (auto* items : {&m_solid, &m_seeThrough}) {
        for (Item& item : *items) {
            if (item.gap >= FADE_REACH) continue;
            const GameObject& owner = item.renderer->Owner();
            item.fadesNear = !owner.IsDescendantOf(subject) &&
                             (item.skinned || std::ranges::any_of(m_nearFigures, [&](const GameObject* figure) {
                                  return owner.IsDescendantOf(*figure);
                              }));
        }
    }
}

template <class Prepare>
void Actors::DrawBatches(std::span<const Item> items, Prepare prepare) {
    for (auto item = items.begin(); item != items.end();) {
        const Item& first = *item;
        const GpuMesh& mesh = first.coarse ? UploadedCoarse(*first.mesh) : Uploaded(*first.mesh);
        prepare(first);
        m_poses.clear();
        if (first.skinned) {
            for (int bone = 0; bone < mesh.boneCount; ++bone)
                m_poses.push_back(RowsOf(first.skinned->SkinMatrix(bone)));
            m_device.SetSkin(m_poses, mesh.influences);
            ++item;
        } else {
            for (; item != items.end() && !item->skinned && item->mesh == first.mesh &&
                   item->material == first.material && item->fadesNear == first.fadesNear &&
                   item->lookups == first.lookups;
                 ++item)
                m_poses.push_back(RowsOf(item->renderer->Owner().WorldPose().Matrix()));
            m_device.SetPoses(m_poses);
        }
        m_device.Draw(mesh);
    }
}

void Actors::DrawShadows(const Mat4& toShadow) {
    DrawBatches(m_shadows, [&](const Item&) {
        m_device.Use(SHADOW_SHADER);
        m_device.Set("toShadow", toShadow);
    });
}

void Actors::DrawSolid() {
    m_device.SetSurface(Surface::Solid);
    DrawBatches(m_solid, [this](const Item& item) { UseMaterial(item); });
}

void Actors::DrawSeeThrough() {
    m_device.SetSurface(Surface::SeeThrough);
    DrawBatches(m_seeThrough, [this](const Item& item) { UseMaterial(item); });
}

const GpuMesh& Actors::Uploaded(const Mesh& mesh) {
    return m_meshes.Get(mesh, mesh.Revision(), [&] { return m_device.Upload(mesh.Geometry()); });
}

const GpuMesh& Actors::UploadedCoarse(const Mesh& mesh) {
    return m_coarseMeshes.Get(mesh, mesh.Revision(),
                              [&] { return m_device.Upload(mesh.Geometry().Coarsened(FIGURE_DETAIL)); });
}

void Actors::UseMaterial(const Item& item) {
    const Shader shader = item.material->GetShader();
    if (shader == Shader::Lit)
        m_device.Use(SURFACE_SHADER, Shadows::SurfaceOptions(item.fadesNear, item.lookups),
                     Shadows::SurfaceOptions(true, m_sunCasts ? Lookups::SceneryAndActors : Lookups::None));
    else
        m_device.Use(SURFACE_SHADER,
                     OTHER_SURFACE_OPTIONS[size_t(shader) - 1][m_sunCasts][item.lookups == Lookups::SceneryAndActors]);
    m_device.Set("tint", item.material->GetColor());
    m_device.Set("amount", item.material->GetFloat("_Amount"));
    m_device.Set("figure", item.fadesNear ? 1.0f : 0.0f);
}

}
