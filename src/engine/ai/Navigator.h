#pragma once

#include <vector>

#include "engine/ai/AIElement.h"
#include "engine/ai/MoveTarget.h"
#include "engine/ai/NavigationPath.h"
#include "engine/object/Type.h"

namespace Engine {

class CharacterMover;

/// Leads an agent along a path, corner by corner. A search ends within the call that needs it, and is repeated only
/// when the goal has moved or the path has grown old. The mesh knows nothing of other characters, so a body that
/// finds its way blocked steps aside and tries again.
class Navigator final : public AIElement {
public:
    static void Describe(Type<Navigator>& type) { type.Field("tags", &Navigator::m_tags); }

    /// What a navigation mesh must carry for this agent to use it.
    std::span<const Name> Tags() const { return m_tags; }

    /// Where to head now for a valid target. Invalid without a path, and at the end of an incomplete one.
    MoveTarget NextWaypoint(const MoveTarget& target);
    const NavigationPath& CurrentPath() const { return m_path; }
    /// Whether the body is within the target's own distance, seen from above.
    bool IsAt(const MoveTarget& target) const;
    /// Moves the path and the places it was heading for along with an origin shift.
    void FollowShift(Vec3 offset) override;

private:
    void OnInitialize() override;

    MoveTarget FollowPath(Vec3 position, Vec3 goal);
    void StepAsideIfBlocked(Vec3 position, Vec3 heading);
    bool IsPathStale(Vec3 position, Vec3 goal) const;
    bool HasPassedCorner(Vec3 position) const;

    std::vector<Name> m_tags;

    NavigationPath m_path;
    int m_corner = 0;
    Vec3 m_goal{INFINITE};
    float m_searchTime = -INFINITE;

    Ref<CharacterMover> m_mover;
    float m_blockedTime = 0.0f;
    Vec3 m_sidestep;
    float m_sidestepEnd = -INFINITE;
};

}
