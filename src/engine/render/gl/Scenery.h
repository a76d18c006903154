#pragma once

#include "engine/render/gl/ChunkedMesh.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {

class MeshRenderer;

/// The meshes of all static objects, merged in world space into a block for each scene, so that a streamed tile that
/// comes or goes makes or drops only its own. A block follows origin shifts without being merged again. Each chunk's
/// faces are in three parts: those that may fade near the camera, which only those need a program for; those that the
/// sun shines on; and those that it does not, which need no shadow looked up.
class Scenery {
public:
    /// The parts of a chunk, in their order.
    enum Part { FADING, SUNLIT, UNLIT, PART_COUNT };
    static constexpr ChunkedMesh::Parts ALL{FADING, PART_COUNT};
    static constexpr ChunkedMesh::Parts STEADY{SUNLIT, PART_COUNT};  ///< All that does not fade.

    struct Block {
        int scene = 0;                ///< Its serial number.
        int id = 0;                   ///< None other has had it.
        std::uint32_t signature = 0;  ///< Of the renderers that it was merged from.
        Vec3 shift;                   ///< The world's origin shift when it was merged.
        Vec3 toSun;                   ///< That its faces were sorted by.
        ChunkedMesh casters;
        ChunkedMesh others;
    };

    Scenery();
    ~Scenery();

    /// Drops the blocks of the scenes that have gone, and merges those that have come or changed, or all when the sun
    /// has moved: at once where the camera is near, else as the budget allows, meanwhile showing what was there before.
    void Update(Device& device, const View& view, Vec3 toSun, FrameBudget& budget);
    /// Changes whenever a block comes or goes.
    int Revision() const { return m_revision; }
    /// Whether the last update merged a block at once, which its shadow then must be too.
    bool HasMergedAtOnce() const { return m_hasMergedAtOnce; }
    const std::vector<Block>& Blocks() const { return m_blocks; }
    /// Where the block's vertices are now, relative to where they were merged.
    static Vec3 OffsetOf(const Block& block);

    void Draw(Device& device, const View& view, float maxDistance, ChunkedMesh::Parts parts,
              const ChunkedMesh::Choice& choice = {}) const;

private:
    struct Merge;

    void Regroup(Vec3 toSun);

    int m_rosterRevision = -1;
    std::optional<Vec3> m_sun;
    int m_revision = 0;
    int m_lastId = 0;
    bool m_hasMergedAtOnce = false;
    std::vector<Block> m_blocks;
    std::map<int, std::unique_ptr<Merge>> m_merges;
};

}
