#pragma once

#include "game/core/avatars/AvatarAssets.h"
#include "game/core/avatars/AvatarGenerator.h"

namespace Velmorian {

/// A figure for authoring: edit its design in place, look at it, and keep it as a recipe.
class EditorAvatarGenerator final : public AvatarGenerator, public AvatarDesign {
public:
    static void Describe(Type<EditorAvatarGenerator>& type);

    /// Shows the edits on the present figure.
    void GenerateAvatar();
    /// Starts again from the model template, which a change of model or controller needs.
    void GenerateNewAvatar();

    /// A run-time asset that later edits leave alone.
    AvatarRecipe& GenerateRecipe() const;
    void LoadRecipe(const AvatarRecipe& recipe);

private:
    void OnStart() override { GenerateAvatar(); }

    Ref<FigureGenerator> m_generator;
    std::vector<std::string> m_textureNameList;
};

}
