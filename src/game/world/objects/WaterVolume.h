#pragma once

#include "game/Common.h"

namespace Velmorian {

/// A box of water. It tells the player and the horse when they enter and leave it.
///
/// Its object must stand at the origin, unrotated and unscaled, and needs a UniqueID for a swimmer to be saved.
class WaterVolume final : public Component {
public:
    static void Describe(Type<WaterVolume>& type);

    float WaterLevel() const { return m_position.y; }
    /// The point of the surface above or below.
    Vec3 GetPosition(Vec3 position) const { return {position.x, WaterLevel(), position.z}; }
    /// From the surface to the ground: -1 outside the box, infinite where there is no ground.
    float GetWaterDepth(Vec3 position) const;
    /// Whether a capsule that floats there, moved by `offset`, touches nothing.
    bool SampleWater(Vec3 position, Vec3 offset, float height, float radius) const;

private:
    void OnStart() override;
    /// A rider counts as out of the water, so mounting and dismounting in it are an exit and an entry.
    void OnUpdate() override { TellPlayer(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TellPlayer();
    bool Contains(Vec3 point) const;

    LayerMask m_groundMask;
    LayerMask m_sampleMask;         ///< what blocks a swimmer
    Ref<GameObject> m_oceanObject;  ///< the visible surface, switched on at the start
    Vec3 m_position;                ///< the centre of the surface
    Vec3 m_size;                    ///< y is the depth below the surface
    bool m_holdsPlayer = false;
    bool m_isPlayerWading = false;
};

}
