#pragma once

#include "engine/ai/WorkingMemory.h"

namespace Engine {

/// Somewhere to go or to look: a point, or an object that is followed as it moves.
class MoveTarget {
public:
    MoveTarget() = default;
    explicit MoveTarget(Vec3 point, float closeEnough = 0.0f) : closeEnoughDistance(closeEnough), m_point(point) {}
    /// Invalid unless the value is a vector or an object.
    explicit MoveTarget(const MemoryValue& value, float closeEnough = 0.0f)
        : closeEnoughDistance(closeEnough), m_object(value.AsObject()) {
        if (value.Is<Vec3>()) m_point = value.AsVector();
    }

    /// False once its object is gone.
    bool IsValid() const { return m_point || m_object; }
    /// Only of a valid target.
    Vec3 Position() const { return m_point ? *m_point : m_object->Position(); }

    /// Within this distance the target counts as reached.
    float closeEnoughDistance = 0.0f;

private:
    std::optional<Vec3> m_point;
    Ref<GameObject> m_object;
};

}
