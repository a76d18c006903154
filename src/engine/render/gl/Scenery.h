#pragma once

#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

/// The meshes of all static objects, merged in world space.
class Scenery {
public:
    /// Merges anew when a static renderer has come or gone.
    void Update(Device& device);
    int Revision() const { return m_revision; }

    void Draw(Device& device, const View& view, float maxDistance) const;
    const ChunkedMesh& ShadowCasters() const { return m_casters; }

private:
    int m_revision = -1;
    ChunkedMesh m_casters;
    ChunkedMesh m_others;
};

}
