/*
 * Binds the optional references of a filmed character and finds its Character when none was
 * assigned.
 */
#include "game/combat/feedback/shot_camera/AS_BulletHiter.h"

#include "game/core/characters/Character.h"

namespace Velmorian {

void AS_BulletHiter::Describe(Type<AS_BulletHiter>& type) {
    type.Field("followTarget", &AS_BulletHiter::m_followTarget);
    type.Field("lookAtTarget", &AS_BulletHiter::m_lookAtTarget);
    type.Field("character", &AS_BulletHiter::m_character);
}

Character* AS_BulletHiter::GetCharacter() const {
    // The fallback is looked up again on each call, and gives null if the object has no Character.
    return m_character ? m_character.Get() : GetComponent<Character>();
}

}
