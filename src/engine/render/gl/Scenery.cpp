/*
 * Merges static renderers into one block per scene, made of two chunked meshes: shadow casters and
 * the rest. Update calls Regroup only when the list of renderers or the sun's direction has
 * changed. Regroup picks the scenes whose block is out of date and gives them a Merge. Update then
 * advances the merges, near ones to their end and others within the frame's budget, and puts a
 * finished one in m_blocks in place of the scene's former block, which is drawn until then.
 * Vertices stay in the frame of the origin shift noted when their merge began, and Draw adds
 * OffsetOf to bring them up to date.
 */
#include "engine/render/gl/Scenery.h"

#include "engine/object/Scenes.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

constexpr float CHUNK_SIZE = 24.0f;
constexpr float FULL_DETAIL_REACH = 30.0f;
constexpr float FAR_MESH_REACH = 75.0f;
constexpr float SMALLEST_DISTANT_FACE = 0.35f;  // square metres
/// A scene whose scenery comes within this many metres of the camera is merged at once.
constexpr float NEAR_SCENERY = 150.0f;

/// The last level needs no authoring: from that far, small faces and undersides are not missed.
void DropUnseenFaces(std::vector<GpuVertex>& vertices, size_t first) {
    // Compacts in place: kept is where the next surviving triangle is written and trails the one
    // being read. Vertices before first belong to earlier fills and are left alone.
    auto kept = vertices.begin() + std::ptrdiff_t(first);
    for (auto face = kept; face != vertices.end(); face += 3) {
        const Vec3 area = Cross(face[1].position - face[0].position, face[2].position - face[0].position) / 2.0f;
        // The cross product's length is the face's area and its direction the normal. A triangle
        // with two 0.8 m legs has 0.32 square metres and goes; so does a level underside of 2, as
        // its y of -2 is below -1.9. Undersides tilted by more than about 18 degrees stay.
        if (Length(area) >= SMALLEST_DISTANT_FACE && area.y > -0.95f * Length(area)) kept = std::copy_n(face, 3, kept);
    }
    vertices.erase(kept, vertices.end());
}

/// Which part of its chunk a face belongs in, with the sun in that direction.
Scenery::Part PartOf(std::span<const GpuVertex, 3> face, Vec3 toSun) {
    // Fading is tested first, so a leaf goes here whether it is lit or glows. The first corner
    // speaks for the whole face.
    if (face[0].normal.w != 0) return Scenery::FADING;
    const bool glows = face[0].detail.x == std::numeric_limits<std::uint16_t>::max();
    return !glows && Dot(Vec3(face[0].normal), toSun) > 0.0f ? Scenery::SUNLIT : Scenery::UNLIT;
}

}

/// One scene's scenery as it is being merged. It lives on the heap, as its fills point into it.
struct Scenery::Merge {
    /// The renderers in chunks, row by row.
    using Chunks = std::vector<std::vector<const MeshRenderer*>>;

    Merge(std::span<const MeshRenderer* const> renderers, std::uint32_t signature, Vec3 toSun)
        : signature(signature), shift(RenderWorld::Get().originShift), toSun(toSun) {
        // The maps are ordered by (z, x), which gives the row by row order, and a cell without
        // renderers makes no chunk.
        std::map<std::pair<int, int>, std::vector<const MeshRenderer*>> casterCells, otherCells;
        for (const MeshRenderer* renderer : renderers) {
            if (!renderer->GetMesh()) continue;
            const Vec3 position = renderer->Owner().Position();
            reach.Encapsulate(position);
            // Floor, not truncation, keeps cells equal in size across zero: x = -1 falls in cell
            // -1 and x = 23 in cell 0. A renderer goes whole into the cell of its position, even
            // if its mesh sticks out.
            const Vec3 cell = glm::floor(position / CHUNK_SIZE);
            (renderer->CastsShadows() ? casterCells : otherCells)[{ToInt(cell.z), ToInt(cell.x)}].push_back(renderer);
        }
        const auto chunked = [](auto& cells) {
            Chunks chunks;
            chunks.reserve(cells.size());
            for (auto& [place, inCell] : cells) chunks.push_back(std::move(inCell));
            return chunks;
        };
        casterChunks = chunked(casterCells);
        otherChunks = chunked(otherCells);
        // This holds its own copy of the sun's direction, whereas the fills below hold this and
        // read the chunk lists, which must therefore be complete first.
        const auto sort = [toSun](std::span<const GpuVertex, 3> face) { return int(PartOf(face, toSun)); };
        casters.emplace(
            int(casterChunks.size()), std::vector{FULL_DETAIL_REACH, FAR_MESH_REACH, INFINITE},
            [this](int chunk, int level, auto& vertices) { Fill(casterChunks, chunk, level, vertices); }, PART_COUNT,
            sort);
        others.emplace(
            int(otherChunks.size()), std::vector{FULL_DETAIL_REACH, FAR_MESH_REACH, INFINITE},
            [this](int chunk, int level, auto& vertices) { Fill(otherChunks, chunk, level, vertices); }, PART_COUNT,
            sort);
    }

    /// Fills in the frame of the world as it was when the merge began, whatever shifts have come since.
    void Fill(const Chunks& chunks, int chunk, int level, std::vector<GpuVertex>& vertices) const {
        // If the origin shift went from 0 to -100 since the merge began, an object now at 20 is
        // written at 120, in line with chunks filled before the shift.
        const Vec3 drift = RenderWorld::Get().originShift - shift;
        const size_t first = vertices.size();
        for (const MeshRenderer* renderer : chunks[size_t(chunk)]) {
            if (const Mesh* mesh = level == 0 ? renderer->GetMesh() : renderer->FarMesh()) {
                Pose pose = renderer->Owner().WorldPose();
                pose.position -= drift;
                AppendVertices(mesh->Geometry(), pose, vertices);
            }
        }
        if (level == 2) DropUnseenFaces(vertices, first);
    }

    // The casters are finished before the others are begun, as && stops at the first that is not
    // done.
    bool Advance(FrameBudget& budget) { return casters->Advance(budget) && others->Advance(budget); }

    // Measured to the box around the renderers' positions, brought to the present origin. Without
    // a renderer that has a mesh the box is empty, and the merge waits for the budget.
    bool IsNear(const View& view) const {
        return !reach.IsEmpty() &&
               view.DistanceTo({reach.min + RenderWorld::Get().originShift - shift,
                                reach.max + RenderWorld::Get().originShift - shift}) <= NEAR_SCENERY;
    }

    std::uint32_t signature;
    Vec3 shift;
    Vec3 toSun;
    Bounds reach;  ///< Of the renderers' positions.
    Chunks casterChunks, otherChunks;
    std::optional<ChunkedMesh::Builder> casters, others;
};

// Constructor and destructor are defined here because m_merges can only destroy a Merge where that
// type is complete.
Scenery::Scenery() = default;

Scenery::~Scenery() = default;

Vec3 Scenery::OffsetOf(const Block& block) {
    return RenderWorld::Get().originShift - block.shift;
}

void Scenery::Regroup(Vec3 toSun) {
    std::map<int, std::vector<const MeshRenderer*>> byScene;
    for (const MeshRenderer* renderer : RenderWorld::Get().scenery)
        byScene[renderer->Owner().GetScene() ? renderer->Owner().GetScene()->Serial() : 0].push_back(renderer);

    // Depends on the order as well as on the members, and wraps around on overflow: ids 3 and 5
    // give 16435, but 5 and 3 give 16495.
    const auto signatureOf = [](std::span<const MeshRenderer* const> renderers) {
        std::uint32_t signature = 17;
        for (const MeshRenderer* renderer : renderers)
            signature = signature * 31u + std::uint32_t(renderer->InstanceId());
        return signature;
    };
    // Merges that no longer match what their scene has are begun anew, as their renderers may have gone; so are all
    // when the sun has moved, as it sorts their faces.
    std::map<int, std::unique_ptr<Merge>> merges;
    for (const auto& [scene, renderers] : byScene) {
        const std::uint32_t signature = signatureOf(renderers);
        const auto block = std::ranges::find(m_blocks, scene, &Block::scene);
        // A merge still pending for this scene is not carried over, so a change that is undone
        // before its merge ends leaves the old block in place.
        if (block != m_blocks.end() && block->signature == signature && block->toSun == toSun) continue;
        auto& merge = merges[scene];
        if (auto known = m_merges.find(scene);
            known != m_merges.end() && known->second->signature == signature && known->second->toSun == toSun)
            merge = std::move(known->second);
        else
            merge = std::make_unique<Merge>(renderers, signature, toSun);
    }
    // Destroys the merges that were not moved across. This has to come before any Advance, as
    // their fills would read renderers that may no longer exist.
    m_merges = std::move(merges);
    if (std::erase_if(m_blocks, [&](const Block& block) { return !byScene.contains(block.scene); }) > 0) ++m_revision;
}

void Scenery::Update(Device& device, const View& view, Vec3 toSun, FrameBudget& budget) {
    const int revision = RenderWorld::Get().scenery.Revision();
    // The first update regroups in any case, since m_sun is still empty. The exchange comes first
    // so that the revision is noted even when the sun has moved too.
    if (std::exchange(m_rosterRevision, revision) != revision || m_sun != toSun) Regroup(toSun);
    m_sun = toSun;
    m_hasMergedAtOnce = false;
    for (auto merge = m_merges.begin(); merge != m_merges.end();) {
        FrameBudget all = FrameBudget::Unlimited();
        const bool isNear = merge->second->IsNear(view);
        FrameBudget& allowed = isNear ? all : budget;
        // Handing the block over to the GPU is a step of its own.
        if (!merge->second->Advance(allowed) || !allowed.Allows()) {
            ++merge;
            continue;
        }
        int scene = merge->first;
        Merge& made = *merge->second;
        Block block{scene,
                    ++m_lastId,
                    made.signature,
                    made.shift,
                    made.toSun,
                    ChunkedMesh(device, std::move(*made.casters)),
                    ChunkedMesh(device, std::move(*made.others))};
        if (const auto old = std::ranges::find(m_blocks, scene, &Block::scene); old != m_blocks.end())
            *old = std::move(block);
        else
            m_blocks.push_back(std::move(block));
        ++m_revision;
        m_hasMergedAtOnce = m_hasMergedAtOnce || isNear;
        merge = m_merges.erase(merge);
    }
}

void Scenery::Draw(Device& device, const View& view, float maxDistance, ChunkedMesh::Parts parts,
                   const ChunkedMesh::Choice& choice) const {
    for (const Block& block : m_blocks) block.casters.Draw(device, view, maxDistance, OffsetOf(block), choice, parts);
    for (const Block& block : m_blocks) block.others.Draw(device, view, maxDistance, OffsetOf(block), choice, parts);
}

}
