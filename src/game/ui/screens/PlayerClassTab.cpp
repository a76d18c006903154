/*
 * Keeps whether a class tab takes presses and colours its label to match.
 */
#include "game/ui/screens/PlayerClassTab.h"

#include "engine/ui/Text.h"

namespace Velmorian {

void PlayerClassTab::Describe(Type<PlayerClassTab>& type) {
    type.Base<UITabOf>();
    type.Field("enabledColor", &PlayerClassTab::m_enabledColor);
    type.Field("disabledColor", &PlayerClassTab::m_disabledColor);
}

void PlayerClassTab::SetInteractable(bool interactable) {
    m_interactable = interactable;
    if (Text* label = GetComponentInChildren<Text>()) label->SetColor(interactable ? m_enabledColor : m_disabledColor);
}

// Applies the current state once, so the label has the right colour even if SetInteractable is
// never called.
void PlayerClassTab::OnCreate() {
    SetInteractable(m_interactable);
}

}
