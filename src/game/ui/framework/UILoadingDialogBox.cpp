/*
 * Shows a message with a spinning icon until its owner closes it. Opening it again while it is
 * open just replaces the text, so progress messages do not stack up.
 */
#include "game/ui/framework/UILoadingDialogBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeManager.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void UILoadingDialogBox::Describe(Type<UILoadingDialogBox>& type) {
    type.Base<MenuState>();
    type.Field("stateMachine", &UILoadingDialogBox::m_stateMachine);
    type.Field("content", &UILoadingDialogBox::m_content);
    type.Field("loadingIcon", &UILoadingDialogBox::m_loadingIcon);
    type.Field("iconSpinSpeed", &UILoadingDialogBox::m_iconSpinSpeed);
}

void UILoadingDialogBox::Open(std::string_view message) {
    if (!IsOpen()) m_stateMachine->PushState(ID());
    m_content->SetText(message);
}

void UILoadingDialogBox::Close() {
    if (IsOpen()) m_stateMachine->PopState();
}

void UILoadingDialogBox::OnEnter() {
    MenuState::OnEnter();
    SetIconAngle(0.0f);
}

void UILoadingDialogBox::OnUpdate() {
    // Unscaled time keeps the icon's speed independent of the game clock's scale. The remainder
    // keeps the angle small: 350 degrees plus a step of 20 gives 10. A negative speed works too,
    // with angles between -360 and 0.
    if (IsOpen()) SetIconAngle(std::fmod(m_iconAngle + m_iconSpinSpeed * TimeManager::UnscaledDeltaTime(), 360.0f));
}

void UILoadingDialogBox::SetIconAngle(float degrees) {
    m_iconAngle = degrees;
    m_loadingIcon->Owner().SetLocalRotation(Euler(0.0f, 0.0f, degrees));
}

}
