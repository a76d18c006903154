#include "game/combat/hits/MeleeStatus.h"

#include "engine/physics/Collider.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

bool MeleeStatus::IsArmed() const {
    return m_collider && m_collider->IsEnabled();
}

void MeleeStatus::OnTriggerEnter(Collider& other) {
    if (!IsArmed() || !GetAttacker()) return;
    if (auto* hitbox = other.GetComponent<CharacterHitbox>())
        HitCharacter(*hitbox, other.WorldBounds());
    else
        PlayGenericHitEffect(ImpactPoint().Position(), ImpactPoint().Rotation());
}

void MeleeStatus::OnCreate() {
    AttackStatus::OnCreate();
    m_collider = GetComponent<Collider>();
    m_impactOffset = Owner().Find("impact_offset");
    SetArmed(false);
}

// A model that is put away in mid-swing never gets its disarming event, and must not come back armed or trailing.
void MeleeStatus::OnDisable() {
    OnDisableCollision();
}

void MeleeStatus::SetArmed(bool armed) {
    if (m_collider) m_collider->SetEnabled(armed);
}

void MeleeStatus::HitCharacter(CharacterHitbox& hitbox, const Bounds& body) {
    if (const Character* touched = hitbox.GetCharacter()) OnTouched(*touched);
    Character* defender = FindDefender(hitbox);
    if (!defender) return;
    // The blade has swept on since it met the body, by a metre or more in a long frame.
    const Vec3 position = body.ClosestPoint(ImpactPoint().Position());
    const auto hit = AttackHitInfo::Roll(*GetAttacker(), *defender, position, ImpactPoint().Rotation(), CanBeBlocked());
    DealDamage(*defender, hit);
    SetArmed(false);
    AnnounceHit(hitbox, *defender, hit);
    OnHitLanded(*defender);
    PlayCharacterHitEffect(hit.position, hit.rotation);
}

}
