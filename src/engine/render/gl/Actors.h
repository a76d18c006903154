#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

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

    /// `shadowed` is a box of the world outside of which nothing needs to cast a shadow, and what meets it is drawn
    /// with the options of Shadows::SurfaceOptions near the camera. Figures near the lens fade, except `subject` and
    /// all that hangs from it (see Camera::Subject); with no subject none do.
    void Gather(const View& view, float maxDistance, const Bounds& shadowed, bool sunCasts, const GameObject* subject);
    void DrawShadows(const Mat4& toShadow);
    void DrawSolid();
    void DrawSeeThrough();

    const GpuMesh& Uploaded(const Mesh& mesh);

private:
    struct Item {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;  ///< None for a shadow.
        const Renderer* renderer = nullptr;
        const SkinnedMeshRenderer* skinned = nullptr;
        float distance = 0.0f;
        float gap = 0.0f;  ///< Between the lens and the bounds.
        bool fadesNear = false;
        bool nearCamera = false;
    };

    void Add(Item item, const Bounds& bounds, const View& view, float maxDistance, const Bounds& shadowed);
    void MarkFiguresNearLens(const View& view, const GameObject& subject);
    /// `prepare` sets up the program for an item that begins a batch.
    template <class Prepare>
    void DrawBatches(std::span<const Item> items, Prepare prepare);
    void UseMaterial(const Item& item);

    Device& m_device;
    bool m_sunCasts = false;
    GpuCache<GpuMesh> m_meshes;
    std::vector<Item> m_shadows;
    std::vector<Item> m_solid;
    std::vector<Item> m_seeThrough;
    std::vector<PoseRows> m_poses;
    std::vector<const GameObject*> m_nearFigures;
};

}
