/*
 * Finds which triggers begin or cease to overlap which solids, and tells the triggers' objects.
 * Compare searches from whatever moved and gathers reports; Deliver then calls the handlers, so
 * that none runs during the search. The pairs in `m_pairs` stay sorted by key, trigger id first,
 * because Holds and Forget search them by bisection. A trigger's generation voids the reports that
 * were made before Forget.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/object/Scenes.h"

#include <algorithm>
#include <tuple>

#include "engine/math/Trigonometry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/physics/Physics.h"

namespace Engine {

namespace {

// A longer jump is not swept, so that a moved object does not enter everything on its way.
constexpr float TELEPORT_DISTANCE = 20.0f;
constexpr float MIN_SAMPLE_SPACING = 0.02f;
constexpr int MAX_SAMPLES = 256;

/// The way of a trigger from its last pose to its present one. It is taken to be a screw, so that a blade that swings
/// about a shoulder keeps its reach in between, however long the frame was.
class TriggerSweep {
public:
    explicit TriggerSweep(const ColliderProxy& trigger) : m_end(trigger.shape), m_bounds(trigger.bounds) {
        const std::optional<Pose>& start = trigger.sweepStart;
        // Leaving here keeps one sample and the trigger's own bounds, so only the present pose is
        // tested.
        if (!start || !m_end.IsConvex() || Distance(start->position, m_end.position) > TELEPORT_DISTANCE) return;

        m_start = *start;
        Quat turn = m_end.rotation * Inverse(m_start.rotation);
        // Both signs mean the same rotation; a positive w picks the shorter turn, of at most half
        // a circle.
        if (turn.w < 0.0f) turn = -turn;
        const Vec3 scaledAxis(turn.x, turn.y, turn.z);
        m_axis = Normalized(scaledAxis);
        // The quaternion holds the sine and cosine of half the angle.
        m_angle = 2.0f * Atan2(Length(scaledAxis), turn.w);

        const float distance = Distance(m_start.position, m_end.position);
        // How far the arc rises above its chord: a half circle over a distance of 2 gives 1 *
        // tan(45°) = 1, its radius.
        const float bulge = distance / 2.0f * Tan(m_angle / 4.0f);
        const float travel = distance + bulge + m_angle * m_end.OuterRadius();
        // Less than the inner diameter, so that samples overlap along the way. An inner radius of
        // 0.1 gives 0.18, and a travel of 1.7 then takes 10 samples. The minimum keeps very thin
        // shapes from dividing by almost nothing.
        const float spacing = std::max(1.8f * m_end.InnerRadius(), MIN_SAMPLE_SPACING);
        m_samples = Clamp(ToInt(std::ceil(travel / spacing)), 1, MAX_SAMPLES);
        if (m_samples == 1) return;

        // The outer radius covers the shape however it is turned, and the bulge covers the arc
        // outside the box around both ends.
        const float margin = m_end.OuterRadius() + bulge;
        m_bounds = {glm::min(m_start.position, m_end.position) - margin,
                    glm::max(m_start.position, m_end.position) + margin};
    }

    const Bounds& Area() const { return m_bounds; }

    /// The fraction of the way at which it first overlaps the solid.
    std::optional<float> FirstOverlap(const ColliderProxy& solid) const {
        // Starts at 1, as the start pose was the end of the previous sweep. The last fraction is
        // exactly 1, the present pose.
        for (int sample = 1; sample <= m_samples; ++sample) {
            const float fraction = static_cast<float>(sample) / static_cast<float>(m_samples);
            const CollisionShape shape = At(fraction);
            if (shape.WorldBounds().Intersects(solid.bounds) && shape.Overlaps(solid.shape)) return fraction;
        }
        return std::nullopt;
    }

    CollisionShape At(float fraction) const {
        if (fraction >= 1.0f) return m_end;
        const Vec3 way = m_end.position - m_start.position;
        // Without a noticeable turn the way is straight, and the sines below would come close to 0
        // / 0.
        if (m_angle < 0.01f) return {m_end.form, m_start.position + way * fraction, m_end.rotation};

        const Vec3 alongAxis = m_axis * Dot(way, m_axis);
        // The part of the way across the axis follows an arc, and this is the chord from its start
        // to the fraction. Halfway through a half circle it is sin(45°) / sin(90°) = 0.71 of the
        // full chord, turned back by 45°.
        const Vec3 chord = glm::angleAxis((fraction - 1.0f) * m_angle / 2.0f, m_axis) * (way - alongAxis) *
                           (std::sin(fraction * m_angle / 2.0f) / std::sin(m_angle / 2.0f));
        return {m_end.form, m_start.position + alongAxis * fraction + chord,
                glm::angleAxis(fraction * m_angle, m_axis) * m_start.rotation};
    }

private:
    // A reference into the proxy, which must outlive the sweep.
    const CollisionShape& m_end;
    Bounds m_bounds;
    Pose m_start;
    Vec3 m_axis;
    float m_angle = 0.0f;  ///< Radians.
    int m_samples = 1;
};

}

void TriggerTracker::Compare() {
    m_index.Refresh();
    for (ColliderProxy* proxy : m_index.Moved())
        proxy->isTrigger ? FindEntriesOfTrigger(*proxy) : FindEntriesOfSolid(*proxy);
    // Has to come before ForgetMoves, as HasEnded still reads `hasMoved`, and before the new pairs
    // are added, so that an exit comes in a later step than its entry.
    std::erase_if(m_pairs, [this](Pair& pair) { return HasEnded(pair); });
    m_index.ForgetMoves();
    if (m_reports.empty()) return;

    for (const Report& report : m_reports)
        if (report.isEnter) m_pairs.push_back(report.pair);
    std::ranges::sort(m_pairs, {}, &Pair::key);
    // A shot must hear of the wall before it hears of whoever stands behind it.
    std::ranges::sort(m_reports, {}, [](const Report& report) {
        // False sorts before true, so exits come first. Among one trigger's entries the fraction
        // decides: a wall at 0.25 is told before a person at 0.75.
        return std::tuple(report.isEnter, report.pair.key.first, report.fraction, report.pair.key.second);
    });
}

bool TriggerTracker::Holds(const ColliderProxy& trigger, const ColliderProxy& solid) const {
    return std::ranges::binary_search(m_pairs, Key(trigger.id, solid.id), {}, &Pair::key);
}

void TriggerTracker::FindEntriesOfTrigger(ColliderProxy& trigger) {
    const TriggerSweep sweep(trigger);
    for (ColliderProxy* solid : m_index.Near(sweep.Area(), {Physics::LayersMetBy(trigger.layer)})) {
        if (Holds(trigger, *solid)) continue;
        if (const auto fraction = sweep.FirstOverlap(*solid))
            Enter(trigger, *solid, *fraction, sweep.At(*fraction).position);
    }
    // The next sweep starts here, whether or not anything was met.
    trigger.sweepStart = Pose{trigger.shape.position, trigger.shape.rotation};
}

void TriggerTracker::FindEntriesOfSolid(ColliderProxy& solid) {
    const ColliderFilter triggersOnly{Physics::LayersMetBy(solid.layer), false, true};
    for (ColliderProxy* trigger : m_index.Near(solid.bounds, triggersOnly)) {
        if (!trigger->hasMoved && !Holds(*trigger, solid) && trigger->shape.Overlaps(solid.shape))
            Enter(*trigger, solid, 1.0f, trigger->shape.position);
    }
}

void TriggerTracker::Enter(ColliderProxy& trigger, ColliderProxy& solid, float fraction, Vec3 shapePosition) {
    // A trigger does not report a solid on its own object.
    if (&trigger.collider.Owner() == &solid.collider.Owner()) return;
    // Where the owner was at contact, from how far the shape was from its present place: an owner
    // at 10 with its shape now at 11 and then at 8 was at 7.
    const Vec3 position = trigger.collider.Owner().Position() + shapePosition - trigger.shape.position;
    m_reports.push_back(
        {{{trigger.id, solid.id}, trigger.collider, solid.collider}, true, trigger.generation, fraction, position});
}

bool TriggerTracker::HasEnded(Pair& pair) {
    // Dropped without an exit report: there is no active solid left to name.
    if (!pair.solid || !pair.solid->IsActiveAndEnabled() || pair.solid->IsTrigger()) return true;
    const ColliderProxy& trigger = ColliderProxy::Of(*pair.trigger);
    const ColliderProxy& solid = ColliderProxy::Of(*pair.solid);
    // A new pair is checked once even if both are at rest, as a sweep may have met the solid
    // midway and ended beyond it. The exchange stands first so that the flag is cleared in any
    // case.
    if (!std::exchange(pair.isNew, false) && !trigger.hasMoved && !solid.hasMoved) return false;
    if (Physics::LayersMetBy(trigger.layer).Contains(solid.layer) && trigger.shape.Overlaps(solid.shape)) return false;

    m_reports.push_back({pair, false, trigger.generation, 1.0f, {}});
    return true;
}

void TriggerTracker::Deliver() {
    // Handlers run inside this loop, so nothing they call may add to or clear `m_reports`.
    for (const Report& report : m_reports) {
        Runtime::RunPendingStarts();
        Deliver(report);
    }
    m_reports.clear();
}

void TriggerTracker::Deliver(const Report& report) {
    const Pair& pair = report.pair;
    // The trigger is gone, or was forgotten after the report was made.
    if (!pair.trigger || ColliderProxy::Of(*pair.trigger).generation != report.generation) return;
    if (!pair.solid || !pair.solid->IsActiveAndEnabled()) {
        // The solid went away after Compare. Erasing the pair lets it enter anew if it comes back.
        std::erase_if(m_pairs, [&](const Pair& other) { return other.key == pair.key; });
        return;
    }

    ColliderProxy& trigger = ColliderProxy::Of(*pair.trigger);
    trigger.positionAtContact = report.position;
    const auto tell = [&](Component& component) {
        // Checked for each component, as the handler before it may have destroyed the solid.
        if (pair.solid) report.isEnter ? component.OnTriggerEnter(*pair.solid) : component.OnTriggerExit(*pair.solid);
    };
    trigger.collider.Owner().ForEachComponent(tell);
    if (GameObject* ancestor = trigger.ForwardTo()) ancestor->ForEachComponent(tell);
}

void TriggerTracker::FollowShift(Vec3 offset) {
    for (Collider* collider : Scenes::FindAll<Collider>()) {
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        // Without this, the next sweep would take the shift itself for movement and meet solids
        // along it.
        if (proxy.sweepStart) proxy.sweepStart->position += offset;
        proxy.positionAtContact += offset;
    }
    for (Report& report : m_reports) report.position += offset;
}

void TriggerTracker::Forget(ColliderProxy& trigger) {
    // Raised so that reports still waiting for this trigger are skipped. Without a start pose, its
    // next comparison does not sweep from the old place.
    ++trigger.generation;
    trigger.sweepStart.reset();
    // Not ranges::equal_range, whose subrange clang-tidy cannot read in this standard library.
    const auto key = [](const Pair& pair) { return pair.key.first; };
    // Sorting by trigger id first puts all pairs of one trigger side by side, so they go as a
    // single range.
    const auto first = std::ranges::lower_bound(m_pairs, trigger.id, {}, key);
    m_pairs.erase(first, std::ranges::upper_bound(first, m_pairs.end(), trigger.id, {}, key));
}

}
