#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ai/NavigationPath.h"
#include "engine/ai/NavigationSettings.h"
#include "engine/math/Bounds.h"
#include "engine/object/Component.h"
#include "engine/object/Layer.h"

namespace Engine {

class NavigationTiles;
struct ColliderProxy;

/// Where agents can walk. It has no bounds: each tile is built from the colliders on its layers when it is first
/// needed, and forgotten when one of them comes, goes, or comes to rest after a move. The tiles shift with the object's
/// position. Positions are the world's.
class NavigationMesh final : public Component {
public:
    static void Describe(Type<NavigationMesh>& type);

    NavigationMesh();
    ~NavigationMesh() override;

    LayerMask Layers() const { return m_layers; }
    bool HasTags(std::span<const Name> tags) const;
    int TileCount() const;

    /// The nearest walkable point within those distances along each axis.
    std::optional<Vec3> Nearest(Vec3 point, Vec3 reach);
    NavigationPath FindPath(Vec3 from, Vec3 to);

    /// Builds the area's tiles ahead of need, one in each frame.
    void Prepare(const Bounds& area);

private:
    /// Scenery on the move, such as a door. Rebuilding its tiles in every frame of the swing would make the game
    /// stutter.
    struct Disturbance {
        int collider = 0;
        Bounds area;
        int lastFrame = 0;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    bool IsScenery(const ColliderProxy& solid) const;
    void HandleSolidAddedOrRemoved(const ColliderProxy& solid);
    void HandleSolidMoved(const ColliderProxy& solid, const Bounds& before);
    Bounds ToLocal(const Bounds& area) const;

    LayerMask m_layers;
    /// Nobody walks where a trigger on these layers reaches up to the waist.
    LayerMask m_avoidedLayers;
    std::vector<Name> m_tags;
    float m_agentRadius = NavigationSettings().agentRadius;
    float m_agentHeight = NavigationSettings().agentHeight;
    float m_maxClimb = NavigationSettings().maxClimb;
    float m_maxSlope = NavigationSettings().maxSlope;

    std::unique_ptr<NavigationTiles> m_tiles;
    std::vector<Bounds> m_areasToPrepare;
    std::vector<Disturbance> m_disturbances;
    /// Scenery that moves just as this object has is part of an origin shift, and leaves the tiles valid.
    Vec3 m_knownPosition;
    Vec3 m_lastShift;
};

}
