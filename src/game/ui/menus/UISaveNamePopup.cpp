#include "game/ui/menus/UISaveNamePopup.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void UISaveNamePopup::Describe(Type<UISaveNamePopup>& type) {
    type.Base<MenuState>();
    type.Field("stateMachine", &UISaveNamePopup::m_stateMachine);
    type.Field("acceptButton", &UISaveNamePopup::m_acceptButton);
    type.Field("declineButton", &UISaveNamePopup::m_declineButton);
    type.Field("inputField", &UISaveNamePopup::m_inputField);
}

void UISaveNamePopup::OnCreate() {
    MenuState::OnCreate();
    m_acceptButton->Clicked.Add(this, &UISaveNamePopup::OnAccepted);
    m_declineButton->Clicked.Add(this, &UISaveNamePopup::Decline);
    m_inputField->ValueChanged.Add(this, &UISaveNamePopup::OnSaveNameChanged);
    m_inputField->Submitted.Add(this, [this] { m_acceptButton->Click(); });
    OnSaveNameChanged();
}

// While the name is typed the keyboard feeds no action, so the pause menu's key is read here: it closes the prompt
// at once rather than only taking the keyboard from the field. Otherwise the pause menu's own step back declines.
void UISaveNamePopup::OnMenuUpdate() {
    if (Input::IsTextEntry() && Input::KeyPressed(Input::KeyOf("PauseMenu"))) Decline();
}

std::shared_ptr<UISaveNamePopup::Task> UISaveNamePopup::Open(std::string_view currentName) {
    if (m_task) return nullptr;
    m_task = std::make_shared<Task>();
    m_inputField->SetText(currentName);
    m_stateMachine->PushState(ID());
    return m_task;
}

void UISaveNamePopup::OnSaveNameChanged() {
    m_acceptButton->SetInteractable(!m_inputField->GetText().empty());
}

void UISaveNamePopup::OnAccepted() {
    Finish(m_inputField->GetText());
}

void UISaveNamePopup::Finish(std::optional<std::string> saveName) {
    if (!m_task) return;
    m_stateMachine->PopState();
    std::exchange(m_task, nullptr)->Finish(std::move(saveName));
}

}
