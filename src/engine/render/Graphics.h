#pragma once

#include "engine/object/Object.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

class Camera;

/// What one frame asked of the GPU, in all its passes. Baking a scene's scenery, which happens once, is not counted.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the RenderWorld. It needs a current OpenGL ES 3.0 context for as long as it lives, and serves one Runtime.
class Graphics final : public Object {
public:
    Graphics();
    ~Graphics() override;

    /// Draws the camera that is on screen, and the interface over it, at the Screen's size.
    FrameStats DrawFrame();
    /// Returns once the driver has carried out all that it was asked, which a driver may otherwise do later.
    void Finish();
    /// Stretches the last frame over the window's framebuffer.
    void Present(IVec2 windowSize);
    /// The last frame.
    Bitmap ReadFrame();

    /// Draws a camera into its target; see RenderWorld::TargetDue.
    void DrawToTarget(const Camera& camera);

private:
    struct Passes;
    std::unique_ptr<Passes> m_passes;
};

}
