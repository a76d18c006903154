/*
 * Shows a recipe's figure at start, using the generator that all users of the
 * AvatarGeneratorContext instance share.
 */
#include "game/core/avatars/RuntimeAvatarGenerator.h"

#include "game/core/authoring/Markers.h"
#include "game/core/avatars/AvatarAssets.h"
#include "game/core/avatars/AvatarGeneratorContext.h"

namespace Velmorian {

void RuntimeAvatarGenerator::Describe(Type<RuntimeAvatarGenerator>& type) {
    type.Field("recipe", &RuntimeAvatarGenerator::m_recipe);
}

void RuntimeAvatarGenerator::OnStart() {
    // The marker is optional; where there is one, its gizmo is switched off before the figure is
    // shown.
    if (CharacterMarker* marker = GetComponent<CharacterMarker>()) marker->SetDrawGizmo(false);
    GenerateAvatar();
}

void RuntimeAvatarGenerator::GenerateAvatar() {
    Show(*m_recipe, AvatarGeneratorContext::GetInstance().Generator());
}

}
