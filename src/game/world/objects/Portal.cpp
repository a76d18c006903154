/*
 * Sends the player to another scene, unless a scene change is already running.
 */
#include "game/world/objects/Portal.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {

void Portal::Describe(Type<Portal>& type) {
    type.Field("sceneName", &Portal::m_sceneName);
    type.Field("spawnLocation", &Portal::m_spawnLocation);
    type.Field("soundGroup", &Portal::m_soundGroup);
    type.Field("onTransition", &Portal::Transition);
}

void Portal::Interact() {
    if (SceneManager::IsChangingScene()) return;
    // With its volume off, the portal cannot be triggered again while the travel is under way.
    if (Collider* volume = GetComponent<Collider>()) volume->SetEnabled(false);
    Withdraw();
    Audio::Play(m_soundGroup);
    // Wired listeners are called before the travel is requested.
    Transition();
    SceneManager::Travel(m_sceneName, m_spawnLocation);
}

}
