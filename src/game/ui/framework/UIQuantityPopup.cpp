/*
 * Runs one quantity request at a time. Open hands the caller a task, sets up the slider and pushes
 * the popup's state; the slider's events keep the label current until the accept button pops the
 * state and finishes the task. A non-null m_task marks a request as pending.
 */
#include "game/ui/framework/UIQuantityPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void UIQuantityPopup::Describe(Type<UIQuantityPopup>& type) {
    type.Base<MenuState>();
    type.Field("stateMachine", &UIQuantityPopup::m_stateMachine);
    type.Field("acceptButton", &UIQuantityPopup::m_acceptButton);
    type.Field("quantitySlider", &UIQuantityPopup::m_quantitySlider);
    type.Field("quantityLabel", &UIQuantityPopup::m_quantityLabel);
    type.Field("minQuantityLabel", &UIQuantityPopup::m_minQuantityLabel);
    type.Field("maxQuantityLabel", &UIQuantityPopup::m_maxQuantityLabel);
}

std::shared_ptr<UIQuantityPopup::Task> UIQuantityPopup::Open(int minQuantity, int maxQuantity) {
    if (m_task) return nullptr;
    m_task = std::make_shared<Task>();
    m_minQuantityLabel->SetNumber(minQuantity);
    m_maxQuantityLabel->SetNumber(maxQuantity);
    m_quantitySlider->SetMinValue(static_cast<float>(minQuantity));
    m_quantitySlider->SetMaxValue(static_cast<float>(maxQuantity));
    m_quantitySlider->SetNormalizedValue(1.0f);
    // Written directly, so the first label does not depend on the slider raising ValueChanged. For
    // a range of 1 to 12 it reads 12.
    OnQuantityChanged(m_quantitySlider->GetValue());
    m_stateMachine->PushState(ID());
    return m_task;
}

void UIQuantityPopup::OnCreate() {
    MenuState::OnCreate();
    m_acceptButton->Clicked.Add(this, &UIQuantityPopup::OnAccepted);
    m_quantitySlider->ValueChanged.Add(this, &UIQuantityPopup::OnQuantityChanged);
}

void UIQuantityPopup::OnAccepted() {
    if (!m_task) return;
    m_stateMachine->PopState();
    // m_task is already null when Finish runs, so whatever that sets off can call Open again.
    std::exchange(m_task, nullptr)->Finish(ToInt(m_quantitySlider->GetValue()));
}

void UIQuantityPopup::OnQuantityChanged(float value) {
    m_quantityLabel->SetNumber(ToInt(value));
}

}
