/*
 * Shows a message on the menu stack and hands the caller a task that finishes with the answer. The
 * pending task doubles as the busy mark: Open refuses while it exists, and a button click ends it
 * through Finish.
 */
#include "game/ui/framework/UIDialogBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void UIDialogBox::Describe(Type<UIDialogBox>& type) {
    type.Base<MenuState>();
    type.Field("stateMachine", &UIDialogBox::m_stateMachine);
    type.Field("acceptButton", &UIDialogBox::m_acceptButton);
    type.Field("declineButton", &UIDialogBox::m_declineButton);
    type.Field("okButton", &UIDialogBox::m_okButton);
    type.Field("content", &UIDialogBox::m_content);
}

UIDialogBox::Answer UIDialogBox::Open(std::string_view message, ButtonLayout layout) {
    return Open(message, m_originalStackFlags, layout);
}

UIDialogBox::Answer UIDialogBox::Open(std::string_view message, MenuStackFlags stackFlags, ButtonLayout layout) {
    if (m_task) return nullptr;
    m_task = std::make_shared<AsyncTaskOf<bool>>();
    m_content->SetText(message);
    // The flags must be set before the push, which reads them to decide what happens to the states
    // below. The pop reads them again, so they have to stay unchanged while the box is open.
    SetStackFlags(stackFlags);
    m_stateMachine->PushState(ID());
    ApplyLayout(layout);
    return m_task;
}

void UIDialogBox::OnCreate() {
    MenuState::OnCreate();
    // Kept because Open overwrites the flags; otherwise one call with special flags would change
    // the later plain ones.
    m_originalStackFlags = StackFlags();
    m_acceptButton->Clicked.Add(this, &UIDialogBox::OnAccepted);
    m_declineButton->Clicked.Add(this, &UIDialogBox::OnDeclined);
    m_okButton->Clicked.Add(this, &UIDialogBox::OnAccepted);
}

void UIDialogBox::Finish(bool accepted) {
    // A click with no message pending must not pop some other state.
    if (!m_task) return;
    // Popping first means that listeners run with the box already off the stack and may push
    // screens of their own.
    m_stateMachine->PopState();
    // The box must come free even if a listener throws.
    Guarded(this, [&] { m_task->Finish(accepted); });
    m_task.reset();
}

void UIDialogBox::ApplyLayout(ButtonLayout layout) {
    const bool asks = layout == ButtonLayout::AcceptAndDecline;
    m_acceptButton->Owner().SetActive(asks);
    m_declineButton->Owner().SetActive(asks);
    m_okButton->Owner().SetActive(!asks);
}

}
