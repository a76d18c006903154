#pragma once

#include "engine/avatar/AvatarParts.h"

namespace Engine {

class AnimatorController;
class Mesh;
class SkinnedMeshRenderer;

/// What the figures that it generates have in common.
class FigureGenerator final : public Component {
public:
    static void Describe(Type<FigureGenerator>& type);

    Ref<Material> material;  ///< None for the default one.
};

/// A skinned figure on its object, built from a recipe. Bones, sockets, the animator and the renderer survive rebuilds.
class Avatar final : public Component {
public:
    /// After the first build.
    Event<> Created;
    /// After each later one.
    Event<> Updated;

    void Initialize(const FigureGenerator& generator);
    /// Gives it to the object's animator, which is added if there is none.
    void SetAnimatorController(AnimatorController& controller);

    FigureRecipe& Recipe() { return m_recipe; }
    /// Shows the recipe, or shows it anew after any change of race, slots or shape. The bones exist on return; the
    /// figure follows two frames later, also while inactive or paused.
    void Build();
    /// From Build until the figure is there.
    bool IsDirty() const { return m_dirty; }
    /// None before the first Build.
    SkinnedMeshRenderer* GetRenderer() const;

private:
    friend class AvatarSystem;

    void PrepareSkeleton(const AvatarRace& race);
    void FinishBuild(std::shared_ptr<const Ref<Mesh>> mesh);

    FigureRecipe m_recipe;
    Ref<Material> m_material;
    Ref<SkinnedMeshRenderer> m_renderer;
    Ref<GameObject> m_skeleton;
    std::shared_ptr<const Ref<Mesh>> m_mesh;  ///< Shared among figures of one recipe; the last to let go destroys it.
    bool m_dirty = false;
};

}
