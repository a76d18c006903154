#pragma once

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"

namespace Engine {

/// The visible surface of a body of water: a level rectangle around its object. Depth and shore come from the terrains.
class OceanGrid final : public Component {
public:
    static void Describe(Type<OceanGrid>& type);

    /// Whether the point lies below the crests of the surface and within its rectangle.
    bool Covers(Vec3 point) const;

    Vec2 size{50.0f};
    Color shallow = Color::FromBytes(79, 184, 189);
    Color deep = Color::FromBytes(28, 85, 136);
    float waveHeight = 0.06f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A body of water with an OceanGrid below it. It switches a camera's UnderwaterEffect as the camera dives and
/// surfaces.
class Ocean final : public Component {
public:
    static void Describe(Type<Ocean>& type);

    /// Inactive ones too.
    OceanGrid* Grid() const { return GetComponentInChildren<OceanGrid>(); }

private:
    void OnLateUpdate() override;
};

}
