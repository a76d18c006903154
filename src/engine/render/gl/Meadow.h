#pragma once

#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

class Terrain;

/// A terrain's ground cover, in square beds that are sown as the camera comes near and forgotten once it has left.
class Meadow {
public:
    /// Puts the surface program in use for a bed, by the bed's bounds in the world.
    using Prepare = std::function<void(const Bounds& bed)>;

    /// `paths` is the terrain's paint map.
    void Draw(Device& device, const View& view, const Terrain& terrain, const Bitmap& paths, const Prepare& prepare);

private:
    struct Bed {
        IVec2 cell;
        ChunkedMesh plants;
    };
    std::vector<Bed> m_beds;
};

}
