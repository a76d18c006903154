/*
 * Turns slot numbers into places around a fighter and books them as bits in a tier's mask. A
 * request looks for a free slot, tests it if it is a flanking slot, and ends in Book, which sets
 * the bit and writes the index to the caller. Nothing here records who holds a slot, so it stays
 * taken until its holder passes the index back. Positions are worked out anew from the owner at
 * each call.
 */
#include "game/ai/frame/AttackHarness.h"

#include <stdexcept>

#include "engine/ai/AIRig.h"
#include "engine/physics/Physics.h"

namespace Velmorian {

namespace {

// Lifts both ends of the sight line, so that it does not run along the ground.
constexpr float SIGHT_HEIGHT = 1.0f;
/// How far to the front an attacker must stand to count as ahead of the fighter.
constexpr float MIN_AHEAD = 0.1f;

// Filters out -1, for which Bit would throw. The limit is MAX_SLOTS and not the tier's current
// count, so a slot can be given back even if the count has shrunk.
void Vacate(AttackHarnessTier& tier, int slot) {
    if (slot >= 0 && slot < AttackHarnessTier::MAX_SLOTS) tier.VacateSlot(slot);
}

// Overwrites the caller's index even on failure, then with -1. A slot held before stays booked:
// going from 2 to 3 leaves bit 2 set, so the caller must keep the old index to vacate it.
bool Book(AttackHarnessTier& tier, int found, int& slot) {
    slot = found;
    if (found >= 0) tier.OccupySlot(found);
    return found >= 0;
}

}

void AttackHarnessTier::Describe(Type<AttackHarnessTier>& type) {
    type.Field("radius", &AttackHarnessTier::m_radius);
    type.Field("numberOfSlots", &AttackHarnessTier::m_numberOfSlots);
    type.Field("distance", &AttackHarnessTier::m_distance);
    type.Field("rotation", &AttackHarnessTier::m_rotation);
}

std::uint32_t AttackHarnessTier::Bit(int index) {
    if (index < 0 || index >= MAX_SLOTS) throw std::out_of_range("Attack slot index is out of range");
    // Index 5 gives 32. The check above also keeps out shifts by 32 or more, which are undefined
    // for a 32-bit value.
    return 1u << index;
}

struct AttackHarness::FlankingSearch {
    const AIRig& agent;
    bool lineOfSight;
    LayerMask layers;
};

void AttackHarness::Describe(Type<AttackHarness>& type) {
    type.Field("rotateSlotsWithObject", &AttackHarness::m_rotateSlotsWithObject);
    type.Field("attackSlots", &AttackHarness::m_attackSlots);
    type.Field("flankingSlots", &AttackHarness::m_flankingSlots);
}

bool AttackHarness::OccupyAttackSlot(int& slot) {
    for (int candidate = 0; candidate < m_attackSlots.NumberOfSlots(); ++candidate)
        if (m_attackSlots.IsSlotEmpty(candidate)) return Book(m_attackSlots, candidate, slot);
    return Book(m_attackSlots, -1, slot);
}

void AttackHarness::VacateAttackSlot(int slot) {
    Vacate(m_attackSlots, slot);
}

void AttackHarness::VacateFlankingSlot(int slot) {
    Vacate(m_flankingSlots, slot);
}

Vec3 AttackHarness::GetAttackSlotPosition(int slot) const {
    return GetSlotPosition(m_attackSlots, slot);
}

Vec3 AttackHarness::GetFlankingSlotPosition(int slot) const {
    return GetSlotPosition(m_flankingSlots, slot);
}

Vec3 AttackHarness::GetSlotPosition(const AttackHarnessTier& tier, int slot) const {
    const int count = tier.NumberOfSlots();
    if (slot < 0 || slot >= count) return Owner().Position() + Owner().Forward() * tier.Distance();

    const float arc = tier.Radius();
    // An arc of 180 with 3 slots begins at (360 - 180) / 2 = 90 and gives 90, 180 and 270, with
    // the middle slot behind the fighter. A single slot gets angle 0, which also avoids dividing
    // by zero.
    const float angle =
        count < 2 ? 0.0f : (360.0f - arc) / 2.0f + static_cast<float>(slot) * arc / static_cast<float>(count - 1);
    // With the world's FORWARD the slots move along with the fighter but do not swing round when
    // it turns.
    const Vec3 base = m_rotateSlotsWithObject ? Owner().Forward() : FORWARD;
    return Owner().Position() + AngleAxis(angle + tier.Rotation(), UP) * base * tier.Distance();
}

bool AttackHarness::OccupyClockwiseFlankingSlot(const AIRig& agent, int& slot, bool lineOfSight, LayerMask layers) {
    return OccupyNextFlankingSlot({agent, lineOfSight, layers}, slot, 1);
}

bool AttackHarness::OccupyCounterClockwiseFlankingSlot(const AIRig& agent, int& slot, bool lineOfSight,
                                                       LayerMask layers) {
    return OccupyNextFlankingSlot({agent, lineOfSight, layers}, slot, -1);
}

bool AttackHarness::OccupyNextFlankingSlot(const FlankingSearch& search, int& slot, int direction) {
    const int count = m_flankingSlots.NumberOfSlots();
    const int start = Clamp(slot, 0, count - 1);
    // A holder starts one step on and so never gets its own slot again; with -1 the search starts
    // at slot 0 itself. Without slots the loop does not run, and the modulo by zero is not
    // reached.
    for (int step = slot >= 0 ? 1 : 0; step < count; ++step) {
        // Adding count keeps the sum from going negative, since % would keep the sign. With 6
        // slots, from slot 1 and direction -1, the candidates are 0, 5, 4, 3 and 2.
        const int candidate = (start + direction * step + count) % count;
        if (IsUsable(search, candidate)) return Book(m_flankingSlots, candidate, slot);
    }
    return Book(m_flankingSlots, -1, slot);
}

bool AttackHarness::OccupyClosestFlankingSlot(const AIRig& agent, int& slot, bool lineOfSight, LayerMask layers) {
    const Vec3 position = Owner().Position();
    // The dot product is a cosine here, so 0.1 means within about 84 degrees of straight ahead. An
    // agent exactly to the side counts as behind.
    const bool isAhead = Dot(Normalized(Flat(agent.Body().Position() - position)), Owner().Forward()) >= MIN_AHEAD;
    const Vec3 reference =
        position + Owner().Forward() * (isAhead ? m_flankingSlots.Distance() : -m_flankingSlots.Distance());

    // -1 stays -1 and matches no candidate, so an agent without a slot may get any of them.
    const int held = std::min(slot, m_flankingSlots.NumberOfSlots() - 1);
    int closest = -1;
    float leastDistance = INFINITE;
    for (int candidate = 0; candidate < m_flankingSlots.NumberOfSlots(); ++candidate) {
        const float distance = Distance(GetFlankingSlotPosition(candidate), reference);
        // The cheap tests come first, so that the navigation mesh and the sight line are queried
        // only for a slot that would win. At equal distances the lower index stays.
        if (candidate == held || distance >= leastDistance || !IsUsable({agent, lineOfSight, layers}, candidate))
            continue;
        closest = candidate;
        leastDistance = distance;
    }
    return Book(m_flankingSlots, closest, slot);
}

bool AttackHarness::IsUsable(const FlankingSearch& search, int slot) const {
    if (!m_flankingSlots.IsSlotEmpty(slot)) return false;
    const Vec3 position = GetFlankingSlotPosition(slot);
    if (!search.agent.IsOnNavigationMesh(position)) return false;
    return !search.lineOfSight ||
           !Physics::Linecast(position + UP * SIGHT_HEIGHT, Owner().Position() + UP * SIGHT_HEIGHT, search.layers);
}

}
