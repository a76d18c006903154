#pragma once

#include "engine/object/GameObject.h"
#include "engine/render/GeometryBatch.h"

namespace Engine {

/// The base of what makes its geometry afresh for each picture: particles and trails.
/// They are drawn after all meshes, the farthest object first, and all in one draw call.
class DynamicRenderer : public Component {
public:
    /// Only called when a picture is drawn, once for each camera, so it must not change the simulation.
    virtual void Build(GeometryBatch& batch) const = 0;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

}
