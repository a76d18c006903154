/*
 * Keeps an avatar design inside the component itself, so that GenerateAvatar can pass the
 * component to Show as the design, and recipes come and go by copying that design part.
 */
#include "game/core/avatars/EditorAvatarGenerator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/avatar/Avatar.h"

namespace Velmorian {

void EditorAvatarGenerator::Describe(Type<EditorAvatarGenerator>& type) {
    DescribeDesign(type);
    type.Field("generator", &EditorAvatarGenerator::m_generator);
    type.Field("textureNameList", &EditorAvatarGenerator::m_textureNameList);
    type.Message("GenerateNewAvatar", &EditorAvatarGenerator::GenerateNewAvatar);
    type.Message("LoadRecipe", &EditorAvatarGenerator::LoadRecipe);
}

void EditorAvatarGenerator::GenerateAvatar() {
    Show(*this, *m_generator);
}

void EditorAvatarGenerator::GenerateNewAvatar() {
    // The old figure must go at once, before GenerateAvatar runs.
    if (const Avatar* avatar = GetAvatar()) DestroyNow(&avatar->Owner());
    GenerateAvatar();
}

AvatarRecipe& EditorAvatarGenerator::GenerateRecipe() const {
    AvatarRecipe& recipe = Assets::Create<AvatarRecipe>();
    // The cast picks the AvatarDesign base, the one part that component and recipe share.
    static_cast<AvatarDesign&>(recipe) = *this;
    return recipe;
}

void EditorAvatarGenerator::LoadRecipe(const AvatarRecipe& recipe) {
    static_cast<AvatarDesign&>(*this) = recipe;
    GenerateNewAvatar();
}

}
