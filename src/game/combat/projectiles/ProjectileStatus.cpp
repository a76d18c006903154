/*
 * Turns trigger contacts into hits. A character's hitbox leads to a rolled hit, damage, an
 * announcement and effects, while anything else gets only the generic effect and the wired event.
 * The attacker serves as the switch: contacts count only while one is set, and expiry clears it.
 */
#include "game/combat/projectiles/ProjectileStatus.h"

#include "engine/physics/Collider.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void ProjectileStatus::Describe(Type<ProjectileStatus>& type) {
    type.Base<AttackStatus>();
    type.Field("onCollided", &ProjectileStatus::m_onCollided);
    type.Message("OnRestored", &ProjectileStatus::OnRestored);
    type.Message("OnExpired", &ProjectileStatus::OnExpired);
}

void ProjectileStatus::OnExpired() {
    SetAttacker(nullptr);
    Destroyed(*this);
}

void ProjectileStatus::OnTriggerEnter(Collider& other) {
    // HitCharacter dereferences the attacker, so this test must come first.
    if (!GetAttacker()) return;
    const Vec3 position = GetComponent<Collider>()->PositionAtContact();
    if (auto* hitbox = CharacterHitbox::Of(other)) {
        HitCharacter(*hitbox, position);
    } else {
        PlayGenericHitEffect(position, Owner().Rotation());
        m_onCollided();
    }
}

void ProjectileStatus::HitCharacter(CharacterHitbox& hitbox, Vec3 position) {
    Character* defender = FindDefender(hitbox);
    if (!defender) return;
    const auto hit = AttackHitInfo::Roll(*GetAttacker(), *defender, position, Quat(), true);
    DealStandardDamage(*defender, hit);
    AnnounceHit(hitbox, *defender, hit);
    PlayCharacterHitEffect(hit.position, hit.rotation);
    Collided(*this, *defender);
    // Raised last, because a template may wire it to the shot's expiry, which clears the attacker
    // used above.
    m_onCollided();
}

}
