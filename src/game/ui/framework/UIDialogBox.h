#pragma once

#include "game/core/time/AsyncTask.h"
#include "game/ui/framework/MenuState.h"

namespace Engine {
class Button;
class Text;
}

namespace Velmorian {

class MenuStateMachine;

/// The modal message box. It shows one message at a time and never closes by itself.
class UIDialogBox final : public MenuState {
public:
    enum class ButtonLayout { AcceptAndDecline, OK };
    /// Finishes with true for accept and OK.
    using Answer = std::shared_ptr<AsyncTaskOf<bool>>;

    static void Describe(Type<UIDialogBox>& type);

    /// None while an earlier message is unanswered, which includes the listeners of its answer.
    Answer Open(std::string_view message, ButtonLayout layout);
    /// The same with other stack flags than the authored ones.
    Answer Open(std::string_view message, MenuStackFlags stackFlags, ButtonLayout layout);

private:
    void OnCreate() override;

    void OnAccepted() { Finish(true); }
    void OnDeclined() { Finish(false); }
    void Finish(bool accepted);
    void ApplyLayout(ButtonLayout layout);

    Ref<MenuStateMachine> m_stateMachine;
    Ref<Button> m_acceptButton;
    Ref<Button> m_declineButton;
    Ref<Button> m_okButton;
    Ref<Text> m_content;

    Answer m_task;
    MenuStackFlags m_originalStackFlags = MenuStackFlags::DrawOnly;
};

}
