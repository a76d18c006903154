/*
 * Sorts each trigger contact of a flying ball of fire into a burnt character or a plain impact. A
 * hitbox leads through the permission check, the rolled hit, the damage and the announcement to
 * the effect and the wired event. Contacts count only while an attacker is set; expiry clears it,
 * so the attacker must be set again before the ball can burn anew.
 */
#include "game/ai/dragon/DragonFireballStatus.h"

#include "engine/physics/Collider.h"
#include "game/ai/dragon/DragonFireBreath.h"
#include "game/combat/hits/CharacterHitbox.h"
#include "game/core/characters/Character.h"

#include <algorithm>

namespace Velmorian {

namespace {

/// The burst on a character shows at its chest, or lower when the ball came in lower.
constexpr float HIT_EFFECT_HEIGHT = 1.75f;

}

void DragonFireballStatus::Describe(Type<DragonFireballStatus>& type) {
    type.Base<AttackStatus>();
    type.Field("onCollided", &DragonFireballStatus::m_onCollided);
    type.Message("OnRestored", &DragonFireballStatus::OnRestored);
    type.Message("OnExpired", &DragonFireballStatus::OnExpired);
}

void DragonFireballStatus::OnCreate() {
    AttackStatus::OnCreate();
    m_damage = 0;
}

void DragonFireballStatus::OnTriggerEnter(Collider& other) {
    if (!GetAttacker()) return;
    if (CharacterHitbox* hitbox = CharacterHitbox::Of(other))
        HandleCollision(*hitbox);
    else
        HandleCollision(other);
}

void DragonFireballStatus::HandleCollision(CharacterHitbox& hitbox) {
    Character* attacker = GetAttacker();
    Character* defender = hitbox.GetCharacter();
    // Excluding the attacker keeps the ball from burning its own shooter as it leaves.
    if (!attacker || !defender || defender == attacker || !RPGUtils::IsAllowedToDoDamage(attacker, defender)) return;
    const AttackHitInfo hit = GetAttackHitInfo(*defender);
    ApplyDamage(*attacker, *defender, hit);
    AnnounceHit(hitbox, *defender, hit);
    const Vec3 body = defender->Owner().Position();
    // With the body at y 10, a contact at 13 is lowered to 11.75, while one at 10.5 stays there.
    const float height = std::min(ContactPosition().y, body.y + HIT_EFFECT_HEIGHT);
    PlayCharacterHitEffect({body.x, height, body.z}, Owner().Rotation());
    m_onCollided();
}

void DragonFireballStatus::HandleCollision(const Collider& /*collider*/) {
    PlayGenericHitEffect(ContactPosition(), Owner().Rotation());
}

AttackHitInfo DragonFireballStatus::GetAttackHitInfo(Character& defender) const {
    // Dereferences the attacker, so callers must have one set, as HandleCollision checks first.
    return AttackHitInfo::Roll(*GetAttacker(), defender, ContactPosition(), Quat(), false);
}

void DragonFireballStatus::ApplyDamage(Character& attacker, Character& defender, const AttackHitInfo& hit) const {
    ApplyFireDamage(attacker, defender, m_damage, hit, defender.Owner().Position());
}

Vec3 DragonFireballStatus::ContactPosition() const {
    const auto* collider = GetComponent<Collider>();
    return collider ? collider->PositionAtContact() : Owner().Position();
}

}
