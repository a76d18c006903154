/*
 * Supplies a mesh's triangles, tessellated on demand or set from code, with bounds and a fade flag
 * measured from them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::Describe(Type<Mesh>& type) {
    type.Field("shapes", &Mesh::m_shapes);
}

const MeshData& Mesh::Geometry() const {
    if (!m_geometry) {
        m_geometry.emplace();
        for (const Shape& shape : m_shapes) Tessellate(shape, *m_geometry);
        Measure();
    }
    return *m_geometry;
}

void Mesh::SetGeometry(MeshData geometry) {
    m_geometry = std::move(geometry);
    Measure();
    // Tells holders of an older revision that their copy is stale. Tessellating on first use does
    // not count as a change.
    ++m_revision;
}

void Mesh::Measure() const {
    m_bounds = m_geometry->ComputeBounds();
    // all_of holds for an empty list, so a mesh without vertices is ruled out first.
    m_fadesNear = !m_geometry->vertices.empty() &&
                  std::ranges::all_of(m_geometry->vertices, [](const MeshVertex& vertex) { return vertex.fadesNear; });
}

bool Mesh::FadesNear() const {
    // Called for its side effect: it makes sure that the measurements exist.
    Geometry();
    return m_fadesNear;
}

const Bounds& Mesh::LocalBounds() const {
    Geometry();
    return m_bounds;
}

}
