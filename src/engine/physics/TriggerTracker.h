#pragma once

#include <vector>

#include "engine/physics/ColliderIndex.h"

namespace Engine {

/// Remembers which solid colliders each trigger holds, and reports the changes once a frame.
class TriggerTracker {
public:
    explicit TriggerTracker(ColliderIndex& index) : m_index(index) {}

    /// Looks only at what has moved since the last call.
    void Compare();
    /// Calls the handlers, which may change anything.
    void Deliver();
    /// Drops the trigger's pairs, and its reports that are still due, without an exit.
    void Forget(ColliderProxy& trigger);
    /// Moves where the sweeps start, so that a trigger carried by an origin shift meets nothing on the way.
    void FollowShift(Vec3 offset);

private:
    using Key = std::pair<int, int>;

    struct Pair {
        Key key;
        Ref<Collider> trigger;
        Ref<Collider> solid;
        /// It may have been met only in passing.
        bool isNew = true;
    };
    struct Report {
        Pair pair;
        bool isEnter = false;
        int generation = 0;
        /// How far along its sweep the trigger was, 0..1, and where its object was then.
        float fraction = 1.0f;
        Vec3 position;
    };

    bool Holds(const ColliderProxy& trigger, const ColliderProxy& solid) const;
    void FindEntriesOfTrigger(ColliderProxy& trigger);
    void FindEntriesOfSolid(ColliderProxy& solid);
    void Enter(ColliderProxy& trigger, ColliderProxy& solid, float fraction, Vec3 shapePosition);
    /// Adds an exit when the two have moved apart.
    bool HasEnded(Pair& pair);
    void Deliver(const Report& report);

    ColliderIndex& m_index;
    std::vector<Pair> m_pairs;  ///< Sorted by key.
    std::vector<Report> m_reports;
};

}
