#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Shadows.h"

namespace Engine {

class GameObject;
class Material;
class Mesh;
class Renderer;
class SkinnedMeshRenderer;

/// The meshes that may move, gathered for one picture and sorted so that equal ones are drawn together.
class Actors {
public:
    explicit Actors(Device& device) : m_device(device) {}

    /// `shadowed` is a box of the world outside of which nothing needs to cast a shadow. With a casting sun, what
    /// meets the shade of those that do looks up the actors' shadows too. Figures near the lens fade, except `subject`
    /// and all that hangs from it (see Camera::Subject); with no subject none do.
    void Gather(const View& view, float maxDistance, const Bounds& shadowed, std::optional<Vec3> castingSun,
                const GameObject* subject);
    /// Where the shadows that DrawShadows draws may fall.
    const ActorShade& Shade() const { return m_shade; }
    void DrawShadows(const Mat4& toShadow);
    void DrawSolid();
    void DrawSeeThrough();

    const GpuMesh& Uploaded(const Mesh& mesh);
    /// With details too small to be seen from afar merged away (see MeshData::Coarsened).
    const GpuMesh& UploadedCoarse(const Mesh& mesh);

private:
    struct Item {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;  ///< None for a shadow.
        const Renderer* renderer = nullptr;
        const SkinnedMeshRenderer* skinned = nullptr;
        float distance = 0.0f;
        float gap = 0.0f;  ///< Between the lens and the bounds.
        Bounds bounds;
        bool fadesNear = false;
        bool coarse = false;  ///< A figure far enough to be drawn in its cheaper form.
        Lookups lookups = Lookups::None;
    };

    void Add(Item item, const Bounds& bounds, const View& view, float maxDistance, const Bounds& shadowed);
    void MarkFiguresNearLens(const View& view, const GameObject& subject);
    /// `prepare` sets up the program for an item that begins a batch.
    template <class Prepare>
    void DrawBatches(std::span<const Item> items, Prepare prepare);
    void UseMaterial(const Item& item);

    Device& m_device;
    bool m_sunCasts = false;
    ActorShade m_shade;
    GpuCache<GpuMesh> m_meshes;
    GpuCache<GpuMesh> m_coarseMeshes;
    std::vector<Item> m_shadows;
    std::vector<Item> m_solid;
    std::vector<Item> m_seeThrough;
    std::vector<PoseRows> m_poses;
    std::vector<const GameObject*> m_nearFigures;
};

}
