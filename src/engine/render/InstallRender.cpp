/*
 * Connects rendering to a runtime: it registers the component and asset classes, installs the
 * RenderWorld and hooks into origin shifts and the render phase. Both callbacks hold the world by
 * reference, so it must outlive them.
 */
#include "engine/Services.h"
#include "engine/object/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ocean.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"

namespace Engine {

void InstallRender(Runtime& runtime) {
    RegisterClasses<Mesh, Material, Sprite, Skybox>();
    RegisterClasses<MeshRenderer, SkinnedMeshRenderer, TextMesh, Terrain, Ocean, OceanGrid, Light, Environment>();
    RegisterClasses<Camera, Antialiasing, Vignette, AmbientOcclusion, Bloom, BloomAndFlares, BloomOptimized, DynamicFog,
                    PostEffectsStack, UnderwaterEffect>();

    RenderWorld& world = runtime.Install<RenderWorld>();
    // The static scenery is merged in world space, and its shadow baked from it: both are moved, not made again.
    Scenes::OriginShifted().Add(nullptr, [&world](Vec3 offset) {
        // Shifts add up, so the total still relates scenery merged earlier to the present origin.
        world.originShift += offset;
        // A focus is a point in world space and would be left behind by the shift. Cameras without
        // one are skipped.
        for (Camera* camera : world.cameras)
            if (const auto focus = camera->Focus()) camera->SetFocus(*focus + offset);
    });
    runtime.On(Phase::Render, [&world] {
        // Cameras with a target are announced before the captures.
        for (const Camera* camera : world.cameras)
            if (camera->Target()) world.TargetDue(*camera);
        for (const std::string& path : world.TakeCaptureRequests()) world.CaptureDue(path);
    });
}

}
