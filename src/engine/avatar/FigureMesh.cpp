#include "engine/avatar/FigureMesh.h"

#include <algorithm>

namespace Engine {

namespace {

class FigureAssembly {
public:
    explicit FigureAssembly(const FigureRecipe& recipe) : m_recipe(recipe), m_morphs(recipe.race->morphs) {}

    MeshData Build() && {
        for (const SlotData& slot : m_recipe.slots)
            if (slot.asset) AddSlot(slot);

        const BodyShape shape = m_recipe.shape ? *m_recipe.shape : BodyShape();
        for (MeshVertex& vertex : m_mesh.vertices) {
            const Vec3 rest = vertex.position;
            for (const Morph& morph : m_morphs) vertex.position += morph.Displacement(rest, shape);
            ResolveBlend(vertex.skin);
        }
        return std::move(m_mesh);
    }

private:
    void AddSlot(const SlotData& slot) {
        Color paint;
        if (slot.overlays) {
            const bool isFirstUse = std::ranges::find(m_usedLists, slot.overlays.get()) == m_usedLists.end();
            m_usedLists.push_back(slot.overlays.get());
            for (const auto& [overlay, tint] : *slot.overlays) {
                if (!overlay) continue;
                if (overlay->paint) paint = *overlay->paint * tint;
                if (!isFirstUse) continue;
                AddShapes(overlay->shapes, tint);
                m_morphs.insert(m_morphs.end(), overlay->morphs.begin(), overlay->morphs.end());
            }
        }
        AddShapes(slot.asset->shapes, Color());
        AddShapes(slot.asset->painted, paint);
    }

    void AddShapes(const std::vector<Shape>& shapes, Color tint) {
        const std::size_t first = m_mesh.vertices.size();
        for (const Shape& shape : shapes) Tessellate(shape, m_mesh);
        for (MeshVertex& vertex : std::span(m_mesh.vertices).subspan(first)) vertex.color = vertex.color * tint;
    }

    void ResolveBlend(SkinWeights& skin) const {
        const AvatarRace& race = *m_recipe.race;
        if (skin.bones[0] < race.bones.size()) return;
        const AvatarRace::Blend& blend = race.blends.at(skin.bones[0] - race.bones.size());
        skin = {{static_cast<std::uint8_t>(blend.from), static_cast<std::uint8_t>(blend.to)},
                {1.0f - blend.share, blend.share}};
    }

    const FigureRecipe& m_recipe;
    std::vector<Morph> m_morphs;
    std::vector<const OverlayList*> m_usedLists;
    MeshData m_mesh;
};

}

MeshData BuildFigureMesh(const FigureRecipe& recipe) {
    return FigureAssembly(recipe).Build();
}

std::vector<Mat4> BindPosesOf(const AvatarRace& race) {
    std::vector<Mat4> poses;
    for (const std::string& name : race.bones) {
        const GameObject* bone = race.skeleton->FindDescendant(name);
        if (!bone) throw ContentError(fmt::format("{}: the skeleton has no bone \"{}\"", race.ToString(), name));
        poses.push_back(glm::inverse(bone->WorldPose().Matrix()));
    }
    return poses;
}

std::string FingerprintOf(const FigureRecipe& recipe) {
    const auto idOf = [](const Object* asset) { return asset ? asset->InstanceId() : 0; };
    std::string text =
        fmt::format("{} {}", idOf(recipe.race), fmt::join((recipe.shape ? *recipe.shape : BodyShape()).values, " "));
    for (const SlotData& slot : recipe.slots) {
        const auto firstHolder = std::ranges::find(recipe.slots, slot.overlays, &SlotData::overlays);
        text += fmt::format(";{} {}", idOf(slot.asset), firstHolder - recipe.slots.begin());
        if (!slot.overlays) continue;
        for (const auto& [overlay, tint] : *slot.overlays) text += fmt::format(",{} {}", idOf(overlay), tint.ToHex());
    }
    return text;
}

}
