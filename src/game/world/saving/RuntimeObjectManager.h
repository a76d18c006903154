#pragma once

#include "game/Common.h"

namespace Velmorian {

class SceneDataCollector;
class Streamer;

/// One per game scene: chooses the collector that keeps an object made while the game runs: the scene's, or in a
/// streamed world that of the loaded tile where the object is made.
/// Callers go through SaveSystem::InstantiateRuntimeObject.
class RuntimeObjectManager final : public Component {
public:
    static void Describe(Type<RuntimeObjectManager>& type);

    /// Without a collector the copy is made all the same, but is lost with the scene.
    GameObject& InstantiateRuntimeObject(const GameObject& original, Vec3 position, Quat rotation);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneDataCollector> m_collector;
    Ref<Streamer> m_majorStreamer;
};

}
