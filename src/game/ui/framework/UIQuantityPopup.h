#pragma once

#include "game/core/time/AsyncTask.h"
#include "game/ui/framework/MenuState.h"

namespace Engine {
class Button;
class Slider;
class Text;
}

namespace Velmorian {

class MenuStateMachine;

/// Asks how many items of a stack to move. It offers all of them at first, and cannot be cancelled.
class UIQuantityPopup final : public MenuState {
public:
    /// Await it: it raises no Finished event.
    class Task final : public AsyncTask {
    public:
        int Quantity() const { return m_quantity; }

        using AsyncTask::Finish;
        void Finish(int quantity) {
            m_quantity = quantity;
            SetRunning(false);
        }

    private:
        int m_quantity = 1;
    };

    static void Describe(Type<UIQuantityPopup>& type);

    /// None while an earlier request is unanswered.
    std::shared_ptr<Task> Open(int minQuantity, int maxQuantity);

private:
    void OnCreate() override;
    void OnAccepted();
    void OnQuantityChanged(float value);

    Ref<MenuStateMachine> m_stateMachine;
    Ref<Button> m_acceptButton;
    Ref<Slider> m_quantitySlider;
    Ref<Text> m_quantityLabel;
    Ref<Text> m_minQuantityLabel;
    Ref<Text> m_maxQuantityLabel;

    std::shared_ptr<Task> m_task;
};

}
