#pragma once

namespace Velmorian {

/// The side of the defender that a hit comes from.
enum class AttackDirection { Front, Back, Flank };

enum class AttackType { Physical, Magical };

enum class ElementalDamage { Fire, Ice, Earth, Lightning };

enum class StatusEffect { Burning, Frozen, Shattered, Shocked, Poisoned };

}
