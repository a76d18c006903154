#include "engine/render/Ocean.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void OceanGrid::Describe(Type<OceanGrid>& type) {
    type.Field("size", &OceanGrid::size);
    type.Field("shallow", &OceanGrid::shallow);
    type.Field("deep", &OceanGrid::deep);
    type.Field("waveHeight", &OceanGrid::waveHeight);
}

bool OceanGrid::Covers(Vec3 point) const {
    const Vec3 offset = point - Owner().Position();
    // Below the crests the waves around the eye are seen from underneath, where they have no faces, so the eye counts
    // as under water until it clears them.
    return offset.y < waveHeight && std::abs(offset.x) <= size.x / 2.0f && std::abs(offset.z) <= size.y / 2.0f;
}

void OceanGrid::OnEnable() {
    RenderWorld::Get().waters.Add(this);
}

void OceanGrid::OnDisable() {
    RenderWorld::Get().waters.Remove(this);
}

void Ocean::Describe(Type<Ocean>& type) {
    constexpr int AFTER_THE_CAMERAS_HAVE_MOVED = 10000;
    type.UpdateOrder(AFTER_THE_CAMERAS_HAVE_MOVED);
}

void Ocean::OnLateUpdate() {
    const RenderWorld& world = RenderWorld::Get();
    for (const Camera* camera : world.cameras) {
        const auto isAbove = [&](const OceanGrid* water) { return water->Covers(camera->Owner().Position()); };
        if (auto* effect = camera->GetComponent<UnderwaterEffect>())
            effect->SetEnabled(std::ranges::any_of(world.waters, isAbove));
    }
}

}
