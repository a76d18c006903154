#pragma once

#include "engine/base/Name.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshData.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/gl/Shaders.h"

#include <list>
#include <optional>

namespace Engine {

/// The upper three rows of a pose's matrix, as the shaders take it.
using PoseRows = glm::mat3x4;
inline PoseRows RowsOf(const Mat4& pose) {
    return PoseRows(glm::transpose(pose));
}

struct GpuVertex {
    GpuVertex(Vec3 position, Color color, Vec3 normal, Vec2 detail = {}, bool fadesNear = false);

    Vec3 position;
    Rgba8 color;
    glm::i8vec4 normal;   ///< w is 127 for a face that fades near the camera.
    glm::u16vec2 detail;  ///< Two values of 0..1; for meshes, glow and sway.
};

/// Adds a mesh's triangles, moved by the pose.
void AppendVertices(const MeshData& mesh, const Pose& pose, std::vector<GpuVertex>& vertices);

struct VertexRange {
    int first = 0;
    int count = 0;
};

struct GpuMesh {
    GlName layout;
    GlName vertices;
    GlName skin;
    int vertexCount = 0;
    int boneCount = 0;
    int influences = 0;  ///< 0 for a rigid mesh; else how many of each vertex's weights may be other than zero.
};

/// How the following draws meet what is there already.
enum class Surface {
    Solid,
    TwoSided,
    SeeThrough,  ///< Blended, and writes no depth.
    SeeThroughTwoSided,
    Backdrop,  ///< Only where nothing has been drawn.
    Filter,    ///< Replaces everything.
    Overlay,   ///< Blended over everything.
};

/// The little that the passes need of OpenGL: programs, meshes, state, and draw calls that are counted.
class Device {
public:
    Device();

    /// `options` are the names to define, separated by blanks. Compiles on first use, and throws when that fails.
    /// `standIn` names the options of a program that draws the same, only at a higher cost: until the wanted program
    /// is compiled it serves in its place, and a frame that has compiled one program already compiles no more that have
    /// a stand-in, so that a first load is not held up by programs that only save time.
    void Use(const ShaderSource& source, Name options = {}, std::optional<Name> standIn = std::nullopt);
    /// Lets the next Use compile again.
    void BeginFrame() { m_hasCompiled = false; }
    // Uniforms of the program in use.
    void Set(Name uniform, int value);
    void Set(Name uniform, float value);
    void Set(Name uniform, Vec4 value);
    void Set(Name uniform, Color value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(Name uniform, const Mat4& value);
    void Set(Name uniform, std::span<const PoseRows> values);
    void SetView(const ViewBlock& view);
    void SetSurface(Surface surface);
    /// The target's colour and depth.
    void Clear(Color color);

    GpuMesh Upload(std::span<const GpuVertex> vertices);
    /// With its skin weights.
    GpuMesh Upload(const MeshData& mesh);

    /// Rigid meshes are drawn once at each of these from now on. Call these and SetSkin after Use.
    void SetPoses(std::span<const PoseRows> poses);
    void SetPose(const Mat4& pose);
    /// The next mesh is skinned, with so many weights to each vertex.
    void SetSkin(std::span<const PoseRows> bones, int influences);
    void Draw(const GpuMesh& mesh) { Draw(mesh, {0, mesh.vertexCount}); }
    void Draw(const GpuMesh& mesh, VertexRange range);
    void Draw(std::span<const AtlasVertex> vertices);
    void DrawWholeTarget();

    FrameStats stats;

private:
    struct Program {
        const ShaderSource* source = nullptr;
        Name options;
        GlName name;
        std::unordered_map<Name, int> uniforms;
    };

    int Locate(Name uniform);
    void DrawTriangles(VertexRange range, int copies);

    std::list<Program> m_programs;
    Program* m_program = nullptr;
    bool m_hasCompiled = false;
    GlName m_viewBuffer{GlName::Kind::Buffer};
    GlName m_poseBuffer{GlName::Kind::Buffer};
    int m_poseCount = 1;
    GlName m_streamBuffer{GlName::Kind::Buffer};
    GlName m_streamLayout{GlName::Kind::VertexArray};
    GlName m_emptyLayout{GlName::Kind::VertexArray};
};

}
