/*
 * Leads from a collider to the character it stands for, and shows blocked hits. Root and
 * GetCharacter work from an assigned root or, failing that, from the nearest character above.
 * StruckObject builds on them to tell a shot what it met.
 */
#include "game/combat/hits/CharacterHitbox.h"

#include "engine/physics/Collider.h"
#include "game/combat/hits/AttackHitInfo.h"
#include "game/combat/hits/BlockStatus.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void CharacterHitbox::Describe(Type<CharacterHitbox>& type) {
    type.Field("root", &CharacterHitbox::m_root);
}

CharacterHitbox* CharacterHitbox::Of(const Collider& collider) {
    return collider.GetComponentInChildren<CharacterHitbox>();
}

GameObject* CharacterHitbox::StruckObject(const Collider& collider, const Character* shooter) {
    const CharacterHitbox* hitbox = Of(collider);
    if (!hitbox) return &collider.Owner();
    // Also null when the hitbox belongs to no character, so callers must expect null for more than
    // the shooter.
    return shooter && hitbox->Root() != &shooter->Owner() ? hitbox->Root() : nullptr;
}

GameObject* CharacterHitbox::Root() const {
    // An assigned root is returned as it is, even if it carries no Character.
    if (m_root) return m_root;
    const Character* character = GetCharacter();
    return character ? &character->Owner() : nullptr;
}

// Looked up late, because a model may be put under its character after it has been created.
Character* CharacterHitbox::GetCharacter() const {
    // A failed search is not remembered and is tried again on the next call; a found character is
    // kept, even if the hitbox is later moved under another one.
    if (!m_character) m_character = m_root ? m_root->GetComponent<Character>() : GetComponentInParent<Character>();
    return m_character;
}

void CharacterHitbox::SetBlockStatus(BlockStatus* blockStatus) {
    m_blockStatus = blockStatus;
}

void CharacterHitbox::SetActive(bool active) {
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(active);
}

void CharacterHitbox::OnHit(const AttackHitInfo& hitInfo) {
    Character* character = GetCharacter();
    // The player's IsBlocking draws a random number, so it is asked first and always.
    if (character && character->IsBlocking() && hitInfo.canBeBlocked && hitInfo.direction != AttackDirection::Back &&
        m_blockStatus)
        m_blockStatus->OnHit(hitInfo);
}

}
