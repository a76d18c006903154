#pragma once

#include "game/Common.h"

namespace Velmorian {

class BlockStatus;
class Character;
struct AttackHitInfo;

/// Marks the collider that stands for a character's body to attacks. Every hitbox that an attack meets counts as a
/// hit, so a fighter has just one.
class CharacterHitbox final : public Component {
public:
    static void Describe(Type<CharacterHitbox>& type);

    /// The hitbox on the collider's object, or else the first one below it; may be none.
    static CharacterHitbox* Of(const Collider& collider);
    /// What a skill's shot reports on meeting the collider: a character's root, or the collider's own object.
    /// None for the shooter itself, and for every character when there is no shooter.
    static GameObject* StruckObject(const Collider& collider, const Character* shooter);

    /// The object that carries the character. Left unset, it is the nearest one above that does.
    GameObject* Root() const;
    Character* GetCharacter() const;

    /// Plays its effect when a hit is blocked; may be none.
    BlockStatus* GetBlockStatus() const { return m_blockStatus; }
    void SetBlockStatus(BlockStatus* blockStatus);

    /// Switches the collider.
    void SetActive(bool active);
    /// Shows the block, if the hit is blocked. The damage rule decides on its reduction by itself.
    void OnHit(const AttackHitInfo& hitInfo);

private:
    Ref<GameObject> m_root;
    Ref<BlockStatus> m_blockStatus;
    mutable Ref<Character> m_character;
};

}
