#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("shapes", &Mesh::m_shapes);
}

const MeshData& Mesh::Geometry() const {
    if (!m_geometry) {
        m_geometry.emplace();
        for (const Shape& shape : m_shapes) Tessellate(shape, *m_geometry);
        m_bounds = m_geometry->ComputeBounds();
    }
    return *m_geometry;
}

void Mesh::SetGeometry(MeshData geometry) {
    m_bounds = geometry.ComputeBounds();
    m_geometry = std::move(geometry);
    ++m_revision;
}

const Bounds& Mesh::LocalBounds() const {
    Geometry();
    return m_bounds;
}

}
