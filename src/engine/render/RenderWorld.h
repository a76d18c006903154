#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Runtime.h"
#include "engine/object/Type.h"
#include "engine/render/Font.h"

namespace Engine {

class Camera;
class DrawList;
class DynamicRenderer;
class Environment;
class Light;
class Material;
class MeshRenderer;
class OceanGrid;
class SkinnedMeshRenderer;
class Terrain;
class TextMesh;
class Texture;

/// The components of one class that are active and enabled, in the order in which they became so.
template <class T>
class Roster {
public:
    void Add(T* member) {
        m_members.push_back(member);
        ++m_revision;
    }
    void Remove(T* member) {
        std::erase(m_members, member);
        ++m_revision;
    }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }
    T* Last() const { return m_members.empty() ? nullptr : m_members.back(); }
    /// Tells those who cache what the members make that it must be made again.
    void Touch() { ++m_revision; }
    /// Changes whenever the members do.
    int Revision() const { return m_revision; }

private:
    std::vector<T*> m_members;
    int m_revision = 0;
};

/// All that there is to draw. It only keeps lists, and so costs the simulation nothing; Graphics does the drawing.
class RenderWorld final : public Service<RenderWorld> {
public:
    /// Raised whenever a frame is drawn, for the interface to add itself. May be raised twice for one frame.
    Event<DrawList&> DrawingOverlay;
    /// Raised in the Render phase for each camera that has a target, for whoever has a graphics device to fill it.
    Event<const Camera&> TargetDue;
    /// Raised in the Render phase with the path of each picture of the screen asked for since the last, for whoever
    /// has a graphics device to write the frame there as a PNG.
    Event<const std::string&> CaptureDue;

    /// The frame drawn in this frame's Render phase, interface included, goes to the file.
    void RequestCapture(std::string path) { m_captureRequests.push_back(std::move(path)); }
    std::vector<std::string> TakeCaptureRequests() { return std::exchange(m_captureRequests, {}); }

    Roster<Camera> cameras;
    Roster<Environment> environments;
    Roster<Light> lights;
    Roster<Terrain> terrains;
    Roster<OceanGrid> waters;
    Roster<MeshRenderer> scenery;
    Roster<MeshRenderer> meshes;
    Roster<SkinnedMeshRenderer> skinnedMeshes;
    Roster<DynamicRenderer> dynamicRenderers;
    Roster<TextMesh> texts;
    /// All origin shifts added up. What is kept in world space on the GPU follows it, as the merged scenery does.
    Vec3 originShift;

    // Made on first use by Font::Get, Material::Default and Texture::White.
    std::map<FontStyle, Font> fonts;
    Ref<Material> defaultMaterial;
    Ref<Texture> whiteTexture;

private:
    std::vector<std::string> m_captureRequests;
};

}
