/*
 * Compares the follow camera's distance with its fade distance every frame and switches the avatar
 * renderers of all classes accordingly. Carried items take another way: they are put on the
 * camera's own fade list when their models are created and taken off before they are destroyed.
 */
#include "game/core/classes/PlayerFadeHelper.h"

#include "engine/avatar/Avatar.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/player/camera/SimpleRpgCamera.h"
#include "game/player/root/PlayerController.h"

namespace Velmorian {

void PlayerFadeHelper::OnStart() {
    m_rpgCamera = GetComponent<PlayerController>()->FollowCamera();
    m_classManager = GetComponent<PlayerClassManager>();
}

void PlayerFadeHelper::OnUpdate() {
    // A distance exactly equal to the fade distance already hides the avatar.
    const bool visible = m_rpgCamera->distance > m_rpgCamera->fadeDistance;
    m_classManager->ForEachClass([=](const PlayerClass& playerClass) {
        const Avatar* avatar = playerClass.avatarComponent;
        // A dirty avatar is passed over and picked up in a later frame, once it is no longer
        // dirty.
        if (avatar && !avatar->IsDirty()) avatar->GetRenderer()->SetEnabled(visible);
    });
}

void PlayerFadeHelper::RegisterItem(const GameObject& item) const {
    if (!m_rpgCamera) return;
    // Renderers on inactive objects count too, so an item can be registered while it is hidden.
    for (Renderer* renderer : item.GetComponentsInChildren<Renderer>(Inactive::Include))
        m_rpgCamera->AddObjectToFade(*renderer);
}

void PlayerFadeHelper::UnregisterItem(const GameObject& item) const {
    if (!m_rpgCamera) return;
    for (Renderer* renderer : item.GetComponentsInChildren<Renderer>(Inactive::Include))
        m_rpgCamera->RemoveObjectToFade(*renderer);
}

}
