#pragma once

#include "engine/render/gl/ChunkedMesh.h"

namespace Engine {

/// The meshes of all static objects, merged in world space. Each chunk's faces are in three parts: those that may fade
/// near the camera, which only those need a program for; those that the sun shines on; and those that it does not,
/// which need no shadow looked up.
class Scenery {
public:
    /// The parts of a chunk, in their order.
    enum Part { FADING, SUNLIT, UNLIT, PART_COUNT };
    static constexpr ChunkedMesh::Parts ALL{FADING, PART_COUNT};
    static constexpr ChunkedMesh::Parts STEADY{SUNLIT, PART_COUNT};  ///< All that does not fade.

    /// Merges anew when a static renderer has come or gone, or the sun has moved.
    void Update(Device& device, Vec3 toSun);
    int Revision() const { return m_revision; }

    void Draw(Device& device, const View& view, float maxDistance, ChunkedMesh::Parts parts,
              const ChunkedMesh::Choice& choice = {}) const;
    const ChunkedMesh& ShadowCasters() const { return m_casters; }

private:
    int m_revision = -1;
    int m_mergedRevision = -1;
    Vec3 m_mergedSun;
    ChunkedMesh m_casters;
    ChunkedMesh m_others;
};

}
