/*
 * Does its whole work in one call: OnExecute plays the effect, then damages, knocks down and
 * offers as a target each enemy in range, and ends the cast.
 */
#include "game/combat/skills/mage/Shockwave.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void Shockwave::Describe(Type<Shockwave>& type) {
    type.Field("damage", &Shockwave::m_damage);
    type.Field("knockDownDuration", &Shockwave::m_knockDownDuration);
    type.Field("areaOfEffect", &Shockwave::m_areaOfEffect);
    type.Field("areaOfEffectMask", &Shockwave::m_areaOfEffectMask);
    type.Field("shockwaveEffectPrefab", &Shockwave::m_shockwaveEffectPrefab);
}

void Shockwave::OnExecute() {
    // Read once, so that the effect and the search share the same centre.
    const Vec3 centre = Caster().Owner().Position();
    PlayAt(m_shockwaveEffect, centre);
    for (const Ref<Character>& enemy : EnemiesWithin(centre, m_areaOfEffect, m_areaOfEffectMask)) {
        DoDamageToCharacter(*enemy, m_damage);
        ApplyKnockDownStatus(*enemy, m_knockDownDuration);
        OfferTarget(*enemy);
    }
    // Nothing of the cast is left running, so it need not wait for the animation's end.
    Expire();
}

void Shockwave::CreateHolders() {
    m_shockwaveEffect = MakeEffect(m_shockwaveEffectPrefab);
}

}
