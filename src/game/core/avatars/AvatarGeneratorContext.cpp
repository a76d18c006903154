/*
 * Gives access to the one shared figure generator; the first request instantiates the template,
 * whose OnCreate claims the instance that Required returns.
 */
#include "game/core/avatars/AvatarGeneratorContext.h"

#include "engine/avatar/Avatar.h"

namespace Velmorian {

void AvatarGeneratorContext::Describe(Type<AvatarGeneratorContext>& type) {
    type.Field("generator", &AvatarGeneratorContext::m_generator);
}

AvatarGeneratorContext& AvatarGeneratorContext::GetInstance() {
    if (!Exists()) Instantiate(*Ref(Assets::Load<GameObject>("avatar_generator_context")));
    return Required();
}

}
