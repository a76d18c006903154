#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace Engine {

/// A round that agents walk, known by the name of its object.
class PatrolRoute final : public Component {
public:
    static void Describe(Type<PatrolRoute>& type);

    int PointCount() const { return static_cast<int>(m_points.size()); }
    /// In the world.
    Vec3 Point(int index) const;
    int NearestPoint(Vec3 position) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// In the object's frame. At the start they are dropped, or lifted, to the ground.
    std::vector<Vec3> m_points;
};

}
