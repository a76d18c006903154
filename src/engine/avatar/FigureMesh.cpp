/*
 * Turns a recipe into a skinned mesh. SourceOf first gathers shapes, morphs and blends into a
 * FigureSource, from which BuildFigureMesh tessellates, tints, morphs and weights the vertices.
 * BindPosesOf supplies the matching rest poses of the bones, and FingerprintOf gives a text by
 * which equal recipes can share one mesh.
 */
#include "engine/avatar/FigureMesh.h"

#include <algorithm>

namespace Engine {

namespace {

/// The slots' shapes in their order, each overlay's shapes and morphs once however many slots share its list.
class SourceCollector {
public:
    explicit SourceCollector(const FigureRecipe& recipe) {
        const AvatarRace& race = *recipe.race;
        m_source.morphs = race.morphs;
        // A recipe without a shape is built, and fingerprinted, just like one with all traits at
        // 0.5.
        m_source.shape = recipe.shape ? *recipe.shape : BodyShape();
        m_source.boneCount = race.bones.size();
        m_source.blends = race.blends;
        for (const SlotData& slot : recipe.slots)
            if (slot.asset) AddSlot(slot);
    }

    FigureSource Take() && { return std::move(m_source); }

private:
    void AddSlot(const SlotData& slot) {
        Color paint;
        if (slot.overlays) {
            // Lists are compared by address, so two separate lists with equal contents both add
            // their shapes.
            const bool isFirstUse = std::ranges::find(m_usedLists, slot.overlays.get()) == m_usedLists.end();
            m_usedLists.push_back(slot.overlays.get());
            for (const auto& [overlay, tint] : *slot.overlays) {
                if (!overlay) continue;
                // Found anew for every slot, even if the list was used before, since each slot's
                // painted shapes need it. The last overlay with paint wins.
                if (overlay->paint) paint = *overlay->paint * tint;
                if (!isFirstUse) continue;
                m_source.parts.push_back({overlay->shapes, tint});
                m_source.morphs.insert(m_source.morphs.end(), overlay->morphs.begin(), overlay->morphs.end());
            }
        }
        m_source.parts.push_back({slot.asset->shapes, Color()});
        m_source.parts.push_back({slot.asset->painted, paint});
    }

    FigureSource m_source;
    std::vector<const OverlayList*> m_usedLists;
};

// Numbers from boneCount on stand for blends: with 20 bones, 21 is the second blend. A share of
// 0.25 leaves 0.75 on the first bone and puts 0.25 on the second. A number past the blends makes
// at() throw.
void ResolveBlend(const FigureSource& source, SkinWeights& skin) {
    if (skin.bones[0] < source.boneCount) return;
    const AvatarRace::Blend& blend = source.blends.at(skin.bones[0] - source.boneCount);
    skin = {{static_cast<std::uint8_t>(blend.from), static_cast<std::uint8_t>(blend.to)},
            {1.0f - blend.share, blend.share}};
}

}

FigureSource SourceOf(const FigureRecipe& recipe) {
    return SourceCollector(recipe).Take();
}

MeshData BuildFigureMesh(const FigureSource& source) {
    MeshData mesh;
    for (const FigureSource::Part& part : source.parts) {
        // Tessellate appends to the mesh, so the tint must touch only the vertices from here on.
        const std::size_t first = mesh.vertices.size();
        for (const Shape& shape : part.shapes) Tessellate(shape, mesh);
        for (MeshVertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.color = vertex.color * part.tint;
    }
    for (MeshVertex& vertex : mesh.vertices) {
        // Every morph measures from the rest position, not from where earlier morphs moved the
        // vertex, so the offsets simply add up and one morph cannot carry a vertex out of
        // another's reach.
        const Vec3 rest = vertex.position;
        for (const Morph& morph : source.morphs) vertex.position += morph.Displacement(rest, source.shape);
        ResolveBlend(source, vertex.skin);
    }
    return mesh;
}

MeshData BuildFigureMesh(const FigureRecipe& recipe) {
    return BuildFigureMesh(SourceOf(recipe));
}

// One inverse per entry of race.bones, in that order; it takes a vertex from the figure's rest
// pose into the bone's own space. Blends need none, as they resolve to these bones.
std::vector<Mat4> BindPosesOf(const AvatarRace& race) {
    std::vector<Mat4> poses;
    for (const std::string& name : race.bones) {
        const GameObject* bone = race.skeleton->FindDescendant(name);
        if (!bone) throw ContentError(fmt::format("{}: the skeleton has no bone \"{}\"", race.ToString(), name));
        poses.push_back(glm::inverse(bone->WorldPose().Matrix()));
    }
    return poses;
}

// Assets count by instance id, and the order of slots and overlays matters.
std::string FingerprintOf(const FigureRecipe& recipe) {
    const auto idOf = [](const Object* asset) { return asset ? asset->InstanceId() : 0; };
    std::string text =
        fmt::format("{} {}", idOf(recipe.race), fmt::join((recipe.shape ? *recipe.shape : BodyShape()).values, " "));
    for (const SlotData& slot : recipe.slots) {
        // Writes which slot first holds the same list, because a shared list adds its shapes only
        // once. If slots 0 and 2 share one, both write 0; with equal but separate lists they write
        // 0 and 2, and the meshes differ.
        const auto firstHolder = std::ranges::find(recipe.slots, slot.overlays, &SlotData::overlays);
        text += fmt::format(";{} {}", idOf(slot.asset), firstHolder - recipe.slots.begin());
        if (!slot.overlays) continue;
        for (const auto& [overlay, tint] : *slot.overlays) text += fmt::format(",{} {}", idOf(overlay), tint.ToHex());
    }
    return text;
}

}
