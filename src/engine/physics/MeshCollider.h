#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CollisionSurface;
class Mesh;

/// The triangles of a mesh, met from both sides. It is hollow, and cannot be the shape of a simulated body.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    void SetMesh(Mesh* mesh);

private:
    CollisionShape MakeShape() const override;

    /// That of the MeshRenderer beside it when left out.
    Ref<Mesh> m_mesh;
    mutable std::shared_ptr<const CollisionSurface> m_surface;
};

/// The ground of the Terrain beside it.
class TerrainCollider final : public Collider {
private:
    CollisionShape MakeShape() const override;

    mutable std::shared_ptr<const CollisionSurface> m_surface;
    mutable int m_surfaceRevision = 0;
};

}
