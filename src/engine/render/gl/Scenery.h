#pragma once

#include "engine/render/gl/ChunkedMesh.h"

#include <map>
#include <memory>

namespace Engine {

class MeshRenderer;

/// The meshes of all static objects, merged in world space into a block for each scene, so that a streamed tile that
/// comes or goes makes or drops only its own. A block follows origin shifts without being merged again.
class Scenery {
public:
    struct Block {
        int scene = 0;                ///< Its serial number.
        int id = 0;                   ///< None other has had it.
        std::uint32_t signature = 0;  ///< Of the renderers that it was merged from.
        Vec3 shift;                   ///< The world's origin shift when it was merged.
        ChunkedMesh casters;
        ChunkedMesh others;
    };

    Scenery();
    ~Scenery();

    /// Drops the blocks of the scenes that have gone, and merges those that have come or changed: at once where the
    /// camera is near, else as the budget allows, meanwhile showing what was there before.
    void Update(Device& device, const View& view, FrameBudget& budget);
    /// Changes whenever a block comes or goes.
    int Revision() const { return m_revision; }
    /// Whether the last update merged a block at once, which its shadow then must be too.
    bool HasMergedAtOnce() const { return m_hasMergedAtOnce; }
    const std::vector<Block>& Blocks() const { return m_blocks; }
    /// Where the block's vertices are now, relative to where they were merged.
    static Vec3 OffsetOf(const Block& block);

    void Draw(Device& device, const View& view, float maxDistance) const;

private:
    struct Merge;

    void Regroup();

    int m_rosterRevision = -1;
    int m_revision = 0;
    int m_lastId = 0;
    bool m_hasMergedAtOnce = false;
    std::vector<Block> m_blocks;
    std::map<int, std::unique_ptr<Merge>> m_merges;
};

}
