/*
 * Wraps the OpenGL state that the render passes share. Programs are compiled on demand from a
 * source and a set of option names, then kept with their uniform locations. Uploaded meshes each
 * own a vertex layout that also reads the common pose buffer, so changing poses means refilling
 * that buffer and not touching the meshes. A pass chooses a surface and a program, sets uniforms
 * and poses, and draws; uniforms go to the program in use, so Use has to come before them. All
 * draw calls end in DrawTriangles, which keeps the counts.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <sstream>

namespace Engine {
namespace {

// POSE takes three locations in a row, one for each matrix row, so it must stay last.
enum Attribute : GLuint { POSITION, COLOR, NORMAL, DETAIL, BONES, WEIGHTS, POSE };

template <class Vertex>
void Fill(GLuint buffer, std::span<const Vertex> vertices, GLenum usage) {
    // The buffer stays bound afterwards, and Upload relies on that when it points attributes at
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
}

template <class Vertex>
void Point(GLuint attribute, int size, GLenum type, size_t offset) {
    // GL records the attribute in the bound vertex array together with the buffer bound at this
    // moment, so both must be bound before the call. Types other than float are normalised: a
    // signed byte of 127 reads as 1.0.
    glEnableVertexAttribArray(attribute);
    // GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

/// Points the bound layout's bones and weights at a buffer of SkinWeights.
void PointAtSkin(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(BONES);
    // The integer variant hands bone numbers to the shader unconverted, as they are used for
    // indexing.
    glVertexAttribIPointer(BONES, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), nullptr);
    Point<SkinWeights>(WEIGHTS, 4, GL_FLOAT, offsetof(SkinWeights, weights));
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void Attach(GLuint program, GLenum stage, std::string_view body, const std::string& options) {
    std::string text =
        fmt::format("#version 300 es\n#define MAX_LAMPS {}\n#define MAX_BONES {}\n#define MAX_SWAY {:f}\n"
                    "#define MAX_WATER_DEPTH {:f}\n",
                    MAX_LAMPS, MAX_BONES, MeshVertex::MAX_SWAY, MAX_WATER_DEPTH);
    // Splitting on blanks makes one define of each name: options "A B" for the vertex stage define
    // A, B and VERTEX.
    std::istringstream names(options + (stage == GL_VERTEX_SHADER ? " VERTEX" : ""));
    for (std::string name; names >> name;) text += "#define " + name + "\n";
    text.append(SHADER_PRELUDE).append(body);

    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on with the program, so its status
    // and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("A shader did not compile: {}", log.data()));
}

GlName Link(const ShaderSource& source, Name extraOptions) {
    GlName program(GlName::Kind::Program);
    const std::string options = fmt::format("{} {}", source.options, extraOptions);
    Attach(program, GL_VERTEX_SHADER, source.vertex, options);
    Attach(program, GL_FRAGMENT_SHADER, source.fragment, options);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader did not link: {}", log.data()));
    }

    // Uniforms can only be set on the current program. Use notices the change, because a newly
    // linked program is never the one it remembers, and makes it current again.
    glUseProgram(program);
    // Texture units follow the order of this list, from picture at 0 to distantShadow at 5. A
    // sampler the program lacks has location -1, which GL ignores, but it still uses up its
    // number, so units agree across programs.
    int unit = 0;
    for (const char* sampler : {"picture", "occlusion", "bloom", "sceneryShadow", "actorShadow", "distantShadow"})
        glUniform1i(glGetUniformLocation(program, sampler), unit++);
    return program;
}

}

// The normal must be no longer than 1, or its components leave the range of a signed byte. The
// detail values are clamped first and then spread over 16 bits.
GpuVertex::GpuVertex(Vec3 place, Color tint, Vec3 facing, Vec2 values, bool fadesNear)
    : position(place), color(Rgba8::From(tint)), normal(Vec4(facing * 127.0f, fadesNear ? 127.0f : 0.0f)),
      detail(glm::clamp(values, 0.0f, 1.0f) * 65535.0f) {}

void AppendVertices(const MeshData& mesh, const Pose& pose, std::vector<GpuVertex>& vertices) {
    const Mat4 matrix = pose.Matrix();
    // Vertices come unindexed, three to a face, so their count must be a multiple of three. The
    // normal is taken from the moved corners and shared by all three, which gives flat shading and
    // holds under uneven scaling too.
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        std::array<Vec3, 3> places;
        for (size_t corner = 0; corner < 3; ++corner)
            places[corner] = Vec3(matrix * Vec4(mesh.vertices[i + corner].position, 1.0f));
        // Scaled up first, because the faces of small details have too little area to be normalised.
        const Vec3 normal = Normalized(Cross(places[1] - places[0], places[2] - places[0]) * 1e4f);
        for (size_t corner = 0; corner < 3; ++corner) {
            const MeshVertex& vertex = mesh.vertices[i + corner];
            vertices.emplace_back(places[corner], vertex.color, normal,
                                  Vec2(vertex.glow, vertex.sway / MeshVertex::MAX_SWAY), vertex.fadesNear);
        }
    }
}

Device::Device() {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // This blending expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Gives the view buffer storage and leaves one identity pose, so that a draw before any
    // SetPoses has valid data to read.
    SetView({});
    SetPose(Mat4());

    // The layout remembers the stream buffer, so later draws only refill it.
    glBindVertexArray(m_streamLayout);
    glBindBuffer(GL_ARRAY_BUFFER, m_streamBuffer);
    Point<AtlasVertex>(POSITION, 3, GL_FLOAT, offsetof(AtlasVertex, position));
    Point<AtlasVertex>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(AtlasVertex, color));
    Point<AtlasVertex>(DETAIL, 2, GL_FLOAT, offsetof(AtlasVertex, uv));
}

void Device::Use(const ShaderSource& source, Name options, std::optional<Name> standIn) {
    const auto find = [&](Name wanted) {
        return std::ranges::find_if(
            m_programs, [&](const Program& known) { return known.source == &source && known.options == wanted; });
    };
    auto program = find(options);
    if (program == m_programs.end() && standIn && *standIn != options) {
        // The stand-in is compiled first, as it serves all that it stands in for.
        const auto standing = find(*standIn);
        if (standing == m_programs.end() || m_hasCompiled) {
            options = *standIn;
            program = standing;
        }
    }
    if (program == m_programs.end()) {
        // A list never moves its entries, so m_program stays valid as programs are added.
        program = m_programs.insert(program, {&source, options, Link(source, options), {}});
        m_hasCompiled = true;
    }
    if (std::exchange(m_program, &*program) != &*program) glUseProgram(program->name);
}

int Device::Locate(Name uniform) {
    // Missing uniforms are remembered too, as -1, and setting them does nothing.
    const auto [entry, isNew] = m_program->uniforms.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(m_program->name, uniform.String().c_str());
    return entry->second;
}

void Device::Set(Name uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Device::Set(Name uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Device::Set(Name uniform, Vec4 value) {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Device::Set(Name uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Device::Set(Name uniform, std::span<const PoseRows> values) {
    // An empty span has no first element to take the address of.
    if (!values.empty()) glUniformMatrix3x4fv(Locate(uniform), GLsizei(values.size()), GL_FALSE, &values[0][0].x);
}

void Device::SetView(const ViewBlock& view) {
    // This call also binds the buffer to the general uniform target, which is the one that
    // glBufferData fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);
}

void Device::SetSurface(Surface surface) {
    using enum Surface;
    Switch(GL_CULL_FACE, surface == Solid || surface == SeeThrough);
    // Without the depth test GL writes no depth either. Backdrop keeps the test but not the mask,
    // so it is hidden by what is nearer and leaves the depth as it was.
    Switch(GL_DEPTH_TEST, surface != Filter && surface != Overlay);
    Switch(GL_BLEND, surface == SeeThrough || surface == SeeThroughTwoSided || surface == Overlay);
    glDepthMask(surface == Solid || surface == TwoSided);
}

void Device::Clear(Color color) {
    // glClear obeys the depth mask, so depth writing must be on, or the old depth would survive
    // after a blended surface.
    SetSurface(Surface::Solid);
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GpuMesh Device::Upload(std::span<const GpuVertex> vertices) {
    GpuMesh mesh{GlName(GlName::Kind::VertexArray), GlName(GlName::Kind::Buffer), {}, int(vertices.size())};
    glBindVertexArray(mesh.layout);
    Fill(mesh.vertices, vertices, GL_STATIC_DRAW);
    Point<GpuVertex>(POSITION, 3, GL_FLOAT, offsetof(GpuVertex, position));
    Point<GpuVertex>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    Point<GpuVertex>(NORMAL, 4, GL_BYTE, offsetof(GpuVertex, normal));
    Point<GpuVertex>(DETAIL, 2, GL_UNSIGNED_SHORT, offsetof(GpuVertex, detail));

    glBindBuffer(GL_ARRAY_BUFFER, m_poseBuffer);
    for (GLuint row = 0; row < 3; ++row) {
        Point<PoseRows>(POSE + row, 4, GL_FLOAT, row * sizeof(Vec4));
        // A divisor of 1 moves on to the next pose once per copy of the mesh, not once per vertex.
        glVertexAttribDivisor(POSE + row, 1);
    }

    // A rigid mesh has no skin, but its layout must match a skinned one's for both to be drawn with the same compiled
    // shader. So its bones and weights are read from its own vertices, which is in bounds because a vertex is larger,
    // and never looked at while the uniform `influences` is 0.
    static_assert(sizeof(SkinWeights) <= sizeof(GpuVertex));
    PointAtSkin(mesh.vertices);
    return mesh;
}

GpuMesh Device::Upload(const MeshData& data) {
    std::vector<GpuVertex> vertices;
    AppendVertices(data, {}, vertices);
    // Only the merged scenery fades near the camera; a moving mesh stays whole wherever it is.
    for (GpuVertex& vertex : vertices) vertex.normal.w = 0;
    GpuMesh mesh = Upload(vertices);

    std::vector<SkinWeights> skin;
    // Starts at 1 because 0 marks a rigid mesh. The inner loop only looks at slots not yet
    // counted: weights 0.5, 0.3, 0.2 and 0 raise it to 3, and later vertices need only check the
    // fourth.
    mesh.influences = 1;
    for (const MeshVertex& vertex : data.vertices) {
        // AppendVertices adds exactly one vertex for each of the mesh's, in order, so the skin
        // entries line up with them by index.
        SkinWeights& entry = skin.emplace_back(vertex.skin);
        // Keeps every bone number inside the shader's array of MAX_BONES.
        for (uint8_t& bone : entry.bones) bone = std::min(bone, uint8_t(MAX_BONES - 1));
        mesh.boneCount = std::max(mesh.boneCount, std::ranges::max(entry.bones) + 1);
        for (int slot = mesh.influences; slot < int(entry.weights.size()); ++slot)
            if (entry.weights[size_t(slot)] != 0.0f) mesh.influences = slot + 1;
    }
    mesh.skin = GlName(GlName::Kind::Buffer);
    Fill<SkinWeights>(mesh.skin, skin, GL_STATIC_DRAW);
    PointAtSkin(mesh.skin);
    return mesh;
}

void Device::SetPoses(std::span<const PoseRows> poses) {
    Fill(m_poseBuffer, poses, GL_STREAM_DRAW);
    m_poseCount = int(poses.size());
    // Without this, a rigid mesh drawn after a skinned one would still be bent by its bones. It
    // reaches only the program in use.
    if (m_program) Set("influences", 0);
}

void Device::SetSkin(std::span<const PoseRows> bones, int influences) {
    // Must come first, since it sets the influences back to 0. The identity leaves placement to
    // the bones and draws one copy.
    SetPose(Mat4());
    Set("bones", bones);
    Set("influences", influences);
}

void Device::SetPose(const Mat4& pose) {
    SetPoses(std::array{RowsOf(pose)});
}

void Device::Draw(const GpuMesh& mesh, VertexRange range) {
    glBindVertexArray(mesh.layout);
    DrawTriangles(range, m_poseCount);
}

void Device::Draw(std::span<const AtlasVertex> vertices) {
    Fill(m_streamBuffer, vertices, GL_STREAM_DRAW);
    glBindVertexArray(m_streamLayout);
    DrawTriangles({0, int(vertices.size())}, 1);
}

void Device::DrawWholeTarget() {
    // No attributes are enabled here, so the vertex shader has to work out its three corners
    // without any.
    glBindVertexArray(m_emptyLayout);
    DrawTriangles({0, 3}, 1);
}

void Device::DrawTriangles(VertexRange range, int copies) {
    if (range.count == 0) return;
    glDrawArraysInstanced(GL_TRIANGLES, range.first, range.count, copies);
    ++stats.drawCalls;
    // Counts every copy: 36 vertices drawn at 4 poses add 48 triangles.
    stats.triangles += range.count / 3 * copies;
}

}
