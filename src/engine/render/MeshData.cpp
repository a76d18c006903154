#include "engine/render/MeshData.h"

namespace Engine {

void MeshData::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const Vec3 doubleArea = glm::cross(b.position - a.position, c.position - a.position);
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

    if (glm::determinant(transform) >= 0.0f) return;
    for (size_t i = first; i < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
}

Vec3 MeshData::Normal(int triangle) const {
    const MeshVertex* corner = &vertices[size_t(triangle) * 3];
    const Vec3 normal = glm::cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
    const float length = glm::length(normal);
    return length > 0.0f ? normal / length : Vec3(0.0f, 1.0f, 0.0f);
}

Bounds MeshData::ComputeBounds() const {

    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    return bounds;
}

}
