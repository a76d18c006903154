#pragma once

#include <cstdint>

#include "game/Common.h"

namespace Engine {
class AIRig;
}

namespace Velmorian {

/// One ring of numbered places around a fighter, spread evenly over an arc and counted clockwise.
/// The arc is centred behind the fighter; a rotation of 180 puts it in front.
class AttackHarnessTier {
public:
    static constexpr int MAX_SLOTS = 32;
    static constexpr std::uint32_t FULL = ~0u;

    static void Describe(Type<AttackHarnessTier>& type);

    /// The width of the arc, in degrees.
    float Radius() const { return m_radius; }
    float Distance() const { return m_distance; }
    int NumberOfSlots() const { return Clamp(m_numberOfSlots, 0, MAX_SLOTS); }
    float Rotation() const { return m_rotation; }

    // These three throw for an index outside 0..31.
    void OccupySlot(int index) { m_value |= Bit(index); }
    void VacateSlot(int index) { m_value &= ~Bit(index); }
    bool IsSlotEmpty(int index) const { return (m_value & Bit(index)) == 0; }
    /// All 32 are taken, whatever the number of slots.
    bool IsFull() const { return m_value == FULL; }
    void ClearAll() { m_value = 0; }

private:
    static std::uint32_t Bit(int index);

    float m_radius = 0.0f;
    int m_numberOfSlots = 0;
    float m_distance = 0.0f;
    float m_rotation = 0.0f;
    std::uint32_t m_value = 0;
};

/// Books the places around a fighter, so that its attackers spread out: attack slots for those who strike, flanking
/// slots for those who wait. Each attacker remembers its own index, -1 for none, and must give it back.
class AttackHarness final : public Component {
public:
    static void Describe(Type<AttackHarness>& type);

    const AttackHarnessTier& AttackSlots() const { return m_attackSlots; }
    const AttackHarnessTier& FlankingSlots() const { return m_flankingSlots; }

    /// Takes the lowest free slot; false and -1 when there is none.
    bool OccupyAttackSlot(int& slot);
    // Any index that is no slot is ignored.
    void VacateAttackSlot(int slot);
    void VacateFlankingSlot(int slot);
    // An index that is no slot gives the point straight ahead.
    Vec3 GetAttackSlotPosition(int slot) const;
    Vec3 GetFlankingSlotPosition(int slot) const;

    // Each takes a free slot on the agent's navigation mesh other than the one in `slot`, which it does not release.
    // With `lineOfSight`, nothing on those layers may stand between the slot and the fighter.
    bool OccupyClockwiseFlankingSlot(const AIRig& agent, int& slot, bool lineOfSight, LayerMask layers);
    bool OccupyCounterClockwiseFlankingSlot(const AIRig& agent, int& slot, bool lineOfSight, LayerMask layers);
    /// Closest to the point ahead of the fighter, or behind it when that is where the agent stands.
    bool OccupyClosestFlankingSlot(const AIRig& agent, int& slot, bool lineOfSight, LayerMask layers);

private:
    struct FlankingSearch;

    Vec3 GetSlotPosition(const AttackHarnessTier& tier, int slot) const;
    bool OccupyNextFlankingSlot(const FlankingSearch& search, int& slot, int direction);
    bool IsUsable(const FlankingSearch& search, int slot) const;

    bool m_rotateSlotsWithObject = false;
    AttackHarnessTier m_attackSlots;
    AttackHarnessTier m_flankingSlots;
};

}
