/*
 * Builds, joins, simplifies and measures lists of loose triangles. Every operation keeps the
 * vertices in threes and in clockwise order, because normals are derived from that order.
 * AddTriangle is the filter through which quads and coarsened meshes pass, while Append copies
 * triangles as they are.
 */
#include "engine/render/MeshData.h"

#include <map>
#include <tuple>

namespace Engine {

void MeshData::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec3 doubleArea = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product is twice the area long. Comparing squares avoids a root: 1e-16 stands for
    // a doubled area of 1e-8.
    if (glm::dot(doubleArea, doubleArea) > 1e-16f) vertices.insert(vertices.end(), {a, b, c});
}

void MeshData::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (size_t i = first; i < vertices.size(); ++i)
        vertices[i].position = Vec3(transform * Vec4(vertices[i].position, 1.0f));

    // A negative determinant means that the transform mirrors, which would turn every face inside
    // out. Swapping two corners of each triangle restores the order.
    if (glm::determinant(transform) >= 0.0f) return;
    for (size_t i = first; i < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
}

MeshData MeshData::Coarsened(float cell) const {
    struct Cluster {
        Vec3 sum{0.0f};
        int count = 0;
        SkinWeights skin;
    };
    const auto cellOf = [cell](Vec3 position) {
        // Floor, not truncation, keeps cells equal around zero: with a cell of 1, -0.3 falls in -1
        // and 0.3 in 0, where truncation would join them.
        const glm::ivec3 index(glm::floor(position / cell));
        return std::tuple(index.x, index.y, index.z);
    };
    std::map<std::tuple<int, int, int>, Cluster> clusters;
    for (const MeshVertex& vertex : vertices) {
        Cluster& cluster = clusters[cellOf(vertex.position)];
        if (cluster.count++ == 0) cluster.skin = vertex.skin;
        cluster.sum += vertex.position;
    }
    MeshData coarse;
    coarse.vertices.reserve(vertices.size());
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        std::array<MeshVertex, 3> corners{vertices[i], vertices[i + 1], vertices[i + 2]};
        const auto a = cellOf(corners[0].position), b = cellOf(corners[1].position), c = cellOf(corners[2].position);
        // Two corners in one cell would land on the same mean and leave no area.
        if (a == b || b == c || c == a) continue;
        for (MeshVertex& corner : corners) {
            const Cluster& cluster = clusters.at(cellOf(corner.position));
            // Corners at x 0.2 and 0.6 in a cell of side 1 both move to 0.4. The cluster is looked
            // up first, while the corner still has its old position.
            corner.position = cluster.sum / float(cluster.count);
            corner.skin = cluster.skin;
        }
        coarse.AddTriangle(corners[0], corners[1], corners[2]);
    }
    return coarse;
}

Vec3 MeshData::Normal(int triangle) const {
    const MeshVertex* corner = &vertices[size_t(triangle) * 3];
    const Vec3 normal = glm::cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
    const float length = glm::length(normal);
    // A triangle without length to its normal gets straight up, which avoids dividing by zero.
    return length > 0.0f ? normal / length : Vec3(0.0f, 1.0f, 0.0f);
}

Bounds MeshData::ComputeBounds() const {

    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

}
