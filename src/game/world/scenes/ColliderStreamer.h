#pragma once

#include "game/Common.h"

namespace Velmorian {

class ColliderStreamer;
class ColliderScene;

/// Knows the player and the collider streamers of a streamed world, and hands each collider scene to its streamer.
class ColliderStreamerManager final : public Component {
public:
    static constexpr std::string_view TAG = "ColliderStreamerManager";

    static void Describe(Type<ColliderStreamerManager>& type);

    GameObject* Player() const { return m_player; }
    void SetPlayer(GameObject* player) { m_player = player; }
    void AddColliderStreamer(ColliderStreamer& streamer) { m_colliderStreamers.emplace_back(&streamer); }
    void AddColliderScene(ColliderScene& scene);

private:
    void OnUpdate() override;

    Ref<GameObject> m_player;
    bool m_spawnedPlayer = false;
    Name m_playerTag = "Player";
    std::vector<Ref<ColliderStreamer>> m_colliderStreamers;
};

/// A trigger volume that loads a small scene, an interior, while the player is inside it, and lets it go a while
/// after he has left.
class ColliderStreamer final : public Component {
public:
    static void Describe(Type<ColliderStreamer>& type);

    const std::string& SceneName() const { return m_sceneName; }
    /// The loaded scene's root, which it places at its own position.
    void SetSceneGameObject(GameObject& root);
    bool IsLoaded() const { return m_loaded; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Counts(const Collider& other) const;
    Routine UnloadLaterAsync(Ref<GameObject> root);

    std::string m_sceneName;
    bool m_playerOnlyActivate = true;
    float m_unloadTimer = 0.0f;
    Ref<ColliderStreamerManager> m_colliderStreamerManager;
    Ref<GameObject> m_sceneGameObject;
    bool m_loaded = false;
};

/// On the root of a scene that a ColliderStreamer loads.
class ColliderScene final : public Component {
public:
    static void Describe(Type<ColliderScene>& type);

    const std::string& SceneName() const { return m_sceneName; }

private:
    void OnStart() override;

    std::string m_sceneName;
};

}
