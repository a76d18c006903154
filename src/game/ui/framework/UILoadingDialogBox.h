#pragma once

#include "game/ui/framework/MenuState.h"

namespace Engine {
class Image;
class Text;
}

namespace Velmorian {

class MenuStateMachine;

/// The modal busy box: a message and an icon that spins in real time until the caller closes it.
class UILoadingDialogBox final : public MenuState {
public:
    static void Describe(Type<UILoadingDialogBox>& type);

    /// While open, only changes the message.
    void Open(std::string_view message);
    void Close();

private:
    void OnEnter() override;
    void OnUpdate() override;
    void SetIconAngle(float degrees);

    Ref<MenuStateMachine> m_stateMachine;
    Ref<Text> m_content;
    Ref<Image> m_loadingIcon;
    float m_iconSpinSpeed = -360.0f;  ///< Degrees a second.

    float m_iconAngle = 0.0f;
};

}
