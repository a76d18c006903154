#pragma once

#include "game/core/avatars/AvatarGenerator.h"

namespace Velmorian {

class AvatarRecipe;

/// Builds the figure of a non-player character from a recipe when it starts.
class RuntimeAvatarGenerator final : public AvatarGenerator {
public:
    static void Describe(Type<RuntimeAvatarGenerator>& type);

    void GenerateAvatar();

private:
    void OnStart() override;

    Ref<AvatarRecipe> m_recipe;
};

}
