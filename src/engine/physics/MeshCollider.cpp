/*
 * Turns a mesh or a terrain into a placed collision shape, building the triangles when first
 * needed. Mesh surfaces are shared between colliders through a table in the PhysicsWorld, while
 * each terrain collider keeps its own and rebuilds it when the terrain's revision changes.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/CollisionSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"

namespace Engine {

namespace {

std::shared_ptr<const CollisionSurface> SurfaceOf(const Mesh& mesh) {
    // The table holds weak pointers, so a surface goes away with its last user, and an expired or
    // new entry is built again. A changed revision makes a new key.
    auto& shared = PhysicsWorld::Get().meshSurfaces[{mesh.InstanceId(), mesh.Revision()}];
    if (auto surface = shared.lock()) return surface;

    std::vector<Vec3> corners;
    for (const MeshVertex& vertex : mesh.Geometry().vertices) corners.push_back(vertex.position);
    auto surface = CollisionSurface::FromTriangles(std::move(corners));
    shared = surface;
    return surface;
}

/// Without triangles, a collider shrinks to a point.
CollisionShape ShapeOf(const std::shared_ptr<const CollisionSurface>& surface, const Pose& pose) {
    // A 0 on any axis, as in (2, 0, 1), makes the product 0 and flattens the triangles away.
    if (!surface || pose.scale.x * pose.scale.y * pose.scale.z == 0.0f)
        return {CollisionShape::Capsule{}, pose.position, pose.rotation};
    return {CollisionShape::Triangles{surface, pose.scale}, pose.position, pose.rotation};
}

}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::m_mesh);
}

void MeshCollider::SetMesh(Mesh* mesh) {
    m_mesh = mesh;
    // MakeShape looks for a mesh only while it has no surface, so the old triangles would
    // otherwise stay.
    m_surface.reset();
    Reshape();
}

CollisionShape MeshCollider::MakeShape() const {
    if (!m_surface) {
        const auto* renderer = GetComponent<MeshRenderer>();
        // With neither a mesh of its own nor a renderer, this yields null and the surface stays
        // empty.
        if (const Mesh* mesh = !m_mesh && renderer ? renderer->GetMesh() : m_mesh.Get()) m_surface = SurfaceOf(*mesh);
    }
    Pose pose = Owner().WorldPose();
    pose.position = pose.TransformPoint(Center());
    return ShapeOf(m_surface, pose);
}

CollisionShape TerrainCollider::MakeShape() const {
    const Terrain* terrain = GetComponent<Terrain>();
    if (terrain && (!m_surface || m_surfaceRevision != terrain->Revision())) {
        m_surface = CollisionSurface::FromHeights(terrain->Heights(), terrain->Resolution(), terrain->CellSize());
        m_surfaceRevision = terrain->Revision();
    }
    // The owner's rotation is left out, so the ground stays level.
    return ShapeOf(m_surface, {Owner().Position() + Center(), Quat()});
}

}
