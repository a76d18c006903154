#pragma once

#include "game/core/time/AsyncTask.h"
#include "game/ui/framework/MenuState.h"

#include <optional>

namespace Engine {
class Button;
class InputField;
}

namespace Velmorian {

class MenuStateMachine;

/// The modal prompt for the name of a save.
class UISaveNamePopup final : public MenuState {
public:
    /// Ends with the name, which is never empty, or with none when the player declined.
    using Task = AsyncTaskOf<std::optional<std::string>>;

    static void Describe(Type<UISaveNamePopup>& type);

    /// Null while an earlier prompt is unanswered.
    std::shared_ptr<Task> Open(std::string_view currentName = {});
    /// As the Cancel button: the prompt closes and no name is given.
    void Decline() { Finish(std::nullopt); }

private:
    void OnCreate() override;
    void OnMenuUpdate() override;
    void OnSaveNameChanged();
    void OnAccepted();
    void Finish(std::optional<std::string> saveName);

    Ref<MenuStateMachine> m_stateMachine;
    Ref<Button> m_acceptButton;
    Ref<Button> m_declineButton;
    Ref<InputField> m_inputField;

    std::shared_ptr<Task> m_task;
};

}
