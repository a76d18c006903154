/*
 * Shows a shared buff until Cleanup releases it and switches the object off. The layer's fill is
 * the rest of the progress: at 0.25 it stands at 0.75.
 */
#include "game/ui/hud/BuffIcon.h"

#include "engine/ui/Image.h"
#include "game/core/characters/Buff.h"

namespace Velmorian {

void BuffIcon::Describe(Type<BuffIcon>& type) {
    type.Field("icon", &BuffIcon::m_icon);
    type.Field("cooldownLayer", &BuffIcon::m_cooldownLayer);
}

void BuffIcon::Initialize(std::shared_ptr<const Buff> buff) {
    m_buff = std::move(buff);
    m_icon->SetOverrideSprite(m_buff->Icon());
    // Sets the layer before the object appears, so it does not show the previous buff's fill.
    OnUpdate();
    Owner().SetActive(true);
}

void BuffIcon::Cleanup() {
    m_buff.reset();
    Owner().SetActive(false);
}

void BuffIcon::OnUpdate() {
    if (m_buff) m_cooldownLayer->SetFillAmount(1.0f - m_buff->Progress());
}

}
