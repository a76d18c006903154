/*
 * Turns a Shape recipe into triangles. Tessellate has a SolidBuilder build the shape around its
 * own origin, then appends the result under the shape's pose, with a reflected copy on request. A
 * group calls Tessellate for its members, so recipes can nest. Boxes, lathes, lofts, tubes and
 * extrusions come down to a list of rings that AddHull joins and caps, while blobs and polygons
 * add their triangles directly. Roughen then moves the vertices, and Dress has to follow it, since
 * it measures the height of the finished mesh.
 */
#include "engine/render/Shape.h"

#include "engine/object/Type.h"
#include "engine/render/Noise.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

using Ring = std::vector<Vec3>;
using Triangle = std::array<Vec3, 3>;

// Positive when b lies counterclockwise of a, zero when the two are parallel.
float Cross2D(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The list's entry, or its last one when it is shorter.
template <class T>
T EntryOr(const std::vector<T>& list, size_t index, T whenEmpty) {
    // With two colours and five bands, band 0 gets the first and bands 1 to 4 the second.
    return list.empty() ? whenEmpty : list[std::min(index, list.size() - 1)];
}

// The middle corner can be cut off when it bends the way the outline runs and no remaining point
// lies in or on the triangle. Multiplying by turn lets the same tests serve outlines of either
// direction.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<size_t>& left, std::array<size_t, 3> corners,
           float turn) {
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    if (Cross2D(b - a, c - b) * turn < 0.0f) return false;
    return std::ranges::none_of(left, [&](size_t other) {
        const Vec2 p = outline[other];
        // The ear's own corners are still in the list, so points at their places must not block
        // it.
        return p != a && p != b && p != c && Cross2D(b - a, p - a) * turn >= 0.0f &&
               Cross2D(c - b, p - b) * turn >= 0.0f && Cross2D(a - c, p - c) * turn >= 0.0f;
    });
}

/// Cuts a simple polygon into triangles that run the way it does.
std::vector<std::array<size_t, 3>> ClipEars(const std::vector<Vec2>& outline) {
    // Twice the signed area. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2, and listed
    // backwards to -2.
    float turn = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) turn += Cross2D(outline[i], outline[(i + 1) % outline.size()]);

    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    // Each cut takes one point away and starts over, as the neighbours may have become ears: six
    // points give four triangles. A whole pass without an ear ends the loop with what was found,
    // so a crossing outline cannot hang it.
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::array corners{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (!IsEar(outline, left, corners, turn)) {
            ++i;
            continue;
        }
        triangles.push_back(corners);
        left.erase(left.begin() + std::ptrdiff_t(i));
        i = 0;
    }
    return triangles;
}

std::vector<Triangle> Icosahedron() {
    const Vec3 top(0.0f, 1.0f, 0.0f);
    // Even points lie above the middle and odd ones below, 36 degrees apart. The remainder makes
    // belt(10) the same as belt(0), which closes the ring; five rounds of four give the 20 faces.
    const auto belt = [](int i) {
        const float angle = float(i % 10) * PI / 5.0f;
        return glm::normalize(Vec3(std::sin(angle), i % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    std::vector<Triangle> faces;
    for (int i = 0; i < 10; i += 2) {
        faces.push_back({top, belt(i), belt(i + 2)});
        faces.push_back({belt(i), belt(i + 1), belt(i + 2)});
        faces.push_back({belt(i + 1), belt(i + 3), belt(i + 2)});
        faces.push_back({belt(i + 1), -top, belt(i + 3)});
    }
    return faces;
}

std::vector<Triangle> SubdivideSphere(const std::vector<Triangle>& faces) {
    std::vector<Triangle> finer;
    for (const auto& [a, b, c] : faces) {
        // Pushed out to the unit sphere. Two faces get the same midpoint for the edge they share,
        // so no gaps open.
        const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

/// Builds one shape in its own frame.
class SolidBuilder {
public:
    // Keeps a reference, so the shape must outlive the builder.
    explicit SolidBuilder(const Shape& shape) : m_shape(shape) {}

    MeshData Build() && {
        switch (m_shape.kind) {
        case ShapeKind::Group: AddGroup(); break;
        case ShapeKind::Box: AddBox(); break;
        case ShapeKind::Blob: AddBlob(); break;
        case ShapeKind::Lathe: AddLathe(); break;
        case ShapeKind::Loft: AddLoft(); break;
        case ShapeKind::Tube: AddTube(); break;
        case ShapeKind::Extrusion: AddExtrusion(); break;
        case ShapeKind::Polygon: AddPolygon(); break;
        }
        Roughen();
        Dress();
        return std::move(m_mesh);
    }

private:
    void AddGroup() {
        for (const Shape& member : m_shape.shapes) Tessellate(member, m_mesh);
        // Comes after the members have their colours, so the tints of nested groups multiply.
        for (MeshVertex& vertex : m_mesh.vertices) vertex.color = vertex.color * m_shape.color;
    }

    void AddBox() {
        const Vec3 half = m_shape.size * 0.5f;
        // A bevel beyond the smallest half extent would carry the inset rings past the centre.
        const float bevel = std::min({m_shape.bevel, half.x, half.y, half.z});
        const auto ringAt = [&](float y, float inset) {
            // The taper goes from none at the bottom to full at the top: a taper of 0.5 leaves
            // 0.75 of the width halfway up.
            const Vec2 taper = glm::mix(Vec2(1.0f), m_shape.taper, half.y > 0.0f ? 0.5f + 0.5f * y / half.y : 0.0f);
            const float x = (half.x - inset) * taper.x, z = (half.z - inset) * taper.y;
            if (bevel <= 0.0f) return Ring{{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
            // With half.x 0.5, bevel 0.1 and no taper, the middle rings have x 0.5 and cutX 0.4.
            // The end rings have 0.4 for both, so their corners coincide in pairs, yet keep the
            // eight points that AddHull needs to match the rings.
            const float cutX = x - (bevel - inset) * taper.x, cutZ = z - (bevel - inset) * taper.y;
            return Ring{{cutX, y, z},   {x, y, cutZ},   {x, y, -cutZ}, {cutX, y, -z},
                        {-cutX, y, -z}, {-x, y, -cutZ}, {-x, y, cutZ}, {-cutX, y, z}};
        };
        if (bevel <= 0.0f) return AddHull({ringAt(-half.y, 0.0f), ringAt(half.y, 0.0f)});
        AddHull({ringAt(-half.y, bevel), ringAt(bevel - half.y, 0.0f), ringAt(half.y - bevel, 0.0f),
                 ringAt(half.y, bevel)});
    }

    void AddBlob() {
        std::vector<Triangle> faces = Icosahedron();
        // Each level makes four faces of one: 20, 80, 320, and 1280 at the limit of three.
        for (int level = 0; level < std::min(m_shape.detail, 3); ++level) faces = SubdivideSphere(faces);
        const Vec3 half = m_shape.size * 0.5f;
        for (const auto& [a, b, c] : faces) {
            const Color color = NextFaceColor(0);
            m_mesh.AddTriangle({a * half, color}, {b * half, color}, {c * half, color});
        }
    }

    void AddLathe() {
        std::vector<Ring> rings;
        for (const Vec2& point : m_shape.profile)
            rings.push_back(Oval({0.0f, point.y, 0.0f}, {point.x, 0.0f, 0.0f}, {0.0f, 0.0f, point.x}, 0.5f));
        AddHull(rings);
    }

    void AddLoft() {
        std::vector<Ring> rings;
        for (const auto& [at, size] : m_shape.sections)
            rings.push_back(Oval(at, {size.x / 2.0f, 0.0f, 0.0f}, {0.0f, size.y / 2.0f, 0.0f}, 0.0f));
        AddHull(rings);
    }

    void AddTube() {
        const std::vector<Vec3>& path = m_shape.path;
        std::vector<Ring> rings;
        Vec3 side(0.0f);
        for (size_t i = 0; i < path.size(); ++i) {
            // Runs from the point before to the point after, so that a ring in a bend leans
            // halfway between both stretches. The ends use their single neighbour.
            const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
            // Carrying the side vector from ring to ring keeps the tube from twisting.
            side = Normalized(side - along * glm::dot(side, along));
            // The first ring has no side to carry on, and a side along the path leaves nothing.
            // The cross product with Y vanishes for an upright path, hence Z there.
            if (side == Vec3(0.0f))
                side = Normalized(glm::cross(along, std::abs(along.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1)));
            const float radius = EntryOr(m_shape.radii, i, m_shape.radius);
            rings.push_back(Oval(path[i], side * radius, glm::cross(along, side) * radius, 0.5f));
        }
        AddHull(rings);
    }

    void AddExtrusion() {
        const std::vector<Vec2>& outline = m_shape.outline;
        if (outline.size() < 3) return;
        const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2(0.0f)) / float(outline.size());
        const auto ringAt = [&](float z, float inset) {
            Ring ring;
            for (const Vec2& point : outline) {
                const float distance = glm::distance(point, middle);
                // Moves the point towards the middle by the inset: 0.5 at a distance of 2 mixes in
                // a quarter. A point nearer than that stops at the middle, which also avoids
                // dividing by zero.
                ring.emplace_back(distance > inset ? glm::mix(point, middle, inset / distance) : middle, z);
            }
            return ring;
        };
        const float half = m_shape.depth / 2.0f;
        std::vector<Ring> rings{ringAt(-half, m_shape.bevel), ringAt(half, m_shape.bevel)};
        // With a bevel the outline has its full size only halfway through the depth, and narrows
        // towards both faces.
        if (m_shape.bevel > 0.0f) rings.insert(rings.begin() + 1, ringAt(0.0f, 0.0f));
        // The caps are cut from the outline before any inset; its indices fit the rings, which
        // list the same points in the same order.
        AddHull(rings, ClipEars(outline));
    }

    void AddPolygon() {
        const Color color = NextFaceColor(0);
        const std::vector<Vec3>& path = m_shape.path;
        // A fan around the first point, which suits convex paths. The order of the points decides
        // which side is the front, as no hull is there to tell.
        for (size_t i = 2; i < path.size(); ++i) {
            m_mesh.AddTriangle({path[0], color}, {path[i - 1], color}, {path[i], color});
            if (m_shape.twoSided) m_mesh.AddTriangle({path[0], color}, {path[i], color}, {path[i - 1], color});
        }
    }

    Ring Oval(Vec3 center, Vec3 axisA, Vec3 axisB, float firstCorner) const {
        const int sides = std::clamp(m_shape.sides, 3, 64);
        Ring ring;
        for (int i = 0; i < sides; ++i) {
            // A firstCorner of 0.5 turns the ring by half a step: four sides then have corners at
            // 45, 135, 225 and 315 degrees, with a flat side towards axisA.
            const float angle = (float(i) + firstCorner) * 2.0f * PI / float(sides);
            ring.push_back(center + axisA * std::cos(angle) + axisB * std::sin(angle));
        }
        return ring;
    }

    /// Joins equally long rings and closes both ends, with `cap`'s triangles or else with a fan.
    void AddHull(const std::vector<Ring>& rings, std::vector<std::array<size_t, 3>> cap = {}) {
        if (rings.size() < 2) return;
        const size_t sides = rings[0].size();
        const size_t last = rings.size() - 1;
        const auto corner = [&](size_t ring, size_t index, Color color) {
            // The remainder leads the last side back to the first point. Corners are not shared
            // between faces, so each face can have its own colour.
            MeshVertex vertex{rings[ring][index % sides], color};
            vertex.skin.bones[0] = uint8_t(std::clamp(EntryOr(m_shape.bones, ring, 0), 0, MAX_BONES - 1));
            return vertex;
        };
        for (size_t ring = 0; ring < last; ++ring) {
            for (size_t i = 0; i < sides; ++i) {
                const Color color = NextFaceColor(ring);
                m_mesh.AddQuad(corner(ring, i, color), corner(ring, i + 1, color), corner(ring + 1, i + 1, color),
                               corner(ring + 1, i, color));
            }
        }
        if (cap.empty())
            for (size_t i = 2; i < sides; ++i) cap.push_back({0, i - 1, i});
        // A lathe profile that ends where it began, as for a torus, has no open ends, and caps
        // would lie inside it.
        if (rings.front() == rings.back()) cap.clear();
        // There is one band fewer than rings, so the last band, whose colour the end cap takes, is
        // last - 1.
        const Color first = NextFaceColor(0), end = NextFaceColor(last - 1);
        for (const auto& [a, b, c] : cap) {
            // The first cap runs backwards, because it faces the opposite way from the last one.
            m_mesh.AddTriangle(corner(0, c, first), corner(0, b, first), corner(0, a, first));
            m_mesh.AddTriangle(corner(last, a, end), corner(last, b, end), corner(last, c, end));
        }
        TurnOutsideOut();
    }

    /// Lets authors list points in either direction: a closed hull with negative volume is inside out.
    void TurnOutsideOut() {
        std::vector<MeshVertex>& v = m_mesh.vertices;
        float volume = 0.0f;
        for (size_t i = 0; i < v.size(); i += 3) {
            // The sum is six times the signed volume. Any origin gives the same for a closed hull;
            // one of its own vertices keeps the terms small.
            const Vec3 origin = v[0].position;
            volume +=
                glm::dot(v[i].position - origin, glm::cross(v[i + 1].position - origin, v[i + 2].position - origin));
        }
        if (volume >= 0.0f) return;
        for (size_t i = 0; i < v.size(); i += 3) std::swap(v[i + 1], v[i + 2]);
    }

    Color NextFaceColor(size_t band) {
        const Color color = EntryOr(m_shape.colors, band, m_shape.color);
        // Makes equal shapes at different places differ in shade.
        const int place = int(glm::dot(m_shape.position, Vec3(731.0f, 389.0f, 127.0f)));
        // A vary of 0.04 gives shades from 0.96 to 1.04. Each call counts a face, so another call
        // in between changes the shades of all faces after it.
        const float shade = 1.0f + m_shape.vary * HashNoise(m_faceCount++, m_shape.seed, place);
        return {color.r * shade, color.g * shade, color.b * shade, color.a};
    }

    /// The offset depends on the position alone, so that faces sharing a corner stay joined.
    void Roughen() {
        if (m_shape.rough <= 0.0f) return;
        for (MeshVertex& vertex : m_mesh.vertices) {
            // Rounding to 1/512 of a unit gives corners that differ by a tiny calculation error
            // the same key: 0.5 and 0.5001 both become 256.
            const glm::ivec3 at(glm::round(vertex.position * 512.0f));
            const int key = int(HashNoise(at.x, at.y, at.z) * 1e6f);
            const int seed = m_shape.seed;
            vertex.position +=
                m_shape.rough * Vec3(HashNoise(key, seed, 0), HashNoise(key, seed, 1), HashNoise(key, seed, 2));
        }
    }

    void Dress() {
        const Bounds bounds = m_mesh.ComputeBounds();
        // The lower limit keeps a flat shape from dividing by zero.
        const float height = std::max(bounds.max.y - bounds.min.y, 1e-4f);
        for (MeshVertex& vertex : m_mesh.vertices) {
            // Members of a group come here with values of their own: the stronger glow wins, sway
            // adds up, from nothing at the bottom to the full amount at the top, and a bone set on
            // the group replaces theirs.
            vertex.glow = std::max(vertex.glow, m_shape.glow);
            vertex.sway += m_shape.sway * (vertex.position.y - bounds.min.y) / height;
            vertex.fadesNear = vertex.fadesNear || m_shape.fadesNear;
            if (m_shape.bone >= 0) vertex.skin.bones[0] = uint8_t(std::min(m_shape.bone, MAX_BONES - 1));
        }
    }

    const Shape& m_shape;
    MeshData m_mesh;
    int m_faceCount = 0;
};

}

void Tessellate(const Shape& shape, MeshData& mesh) {
    const MeshData solid = SolidBuilder(shape).Build();
    const Mat4 transform = Pose{shape.position, Euler(shape.rotation), shape.scale}.Matrix();
    mesh.Append(solid, transform);
    // The reflection comes after the pose, so it crosses the parent's X = 0 plane: a shape at x =
    // 2 gets its twin at x = -2.
    if (shape.mirror) mesh.Append(solid, glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f)) * transform);
}

void LoftSection::Describe(Type<LoftSection>& type) {
    type.Field("at", &LoftSection::at);
    type.Field("size", &LoftSection::size);
}

void Shape::Describe(Type<Shape>& type) {
    type.Field("kind", &Shape::kind);
    type.Field("position", &Shape::position);
    type.Field("rotation", &Shape::rotation);
    type.Field("scale", &Shape::scale);
    type.Field("mirror", &Shape::mirror);
    type.Field("color", &Shape::color);
    type.Field("colors", &Shape::colors);
    type.Field("vary", &Shape::vary);
    type.Field("glow", &Shape::glow);
    type.Field("sway", &Shape::sway);
    type.Field("fadesNear", &Shape::fadesNear);
    type.Field("rough", &Shape::rough);
    type.Field("seed", &Shape::seed);
    type.Field("bone", &Shape::bone);
    type.Field("bones", &Shape::bones);
    type.Field("size", &Shape::size);
    type.Field("taper", &Shape::taper);
    type.Field("bevel", &Shape::bevel);
    type.Field("depth", &Shape::depth);
    type.Field("radius", &Shape::radius);
    type.Field("sides", &Shape::sides);
    type.Field("detail", &Shape::detail);
    type.Field("twoSided", &Shape::twoSided);
    type.Field("profile", &Shape::profile);
    type.Field("outline", &Shape::outline);
    type.Field("path", &Shape::path);
    type.Field("radii", &Shape::radii);
    type.Field("sections", &Shape::sections);
    type.Field("shapes", &Shape::shapes);
}

}
