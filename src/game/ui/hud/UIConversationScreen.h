#pragma once

#include "engine/dialogue/Dialogue.h"
#include "game/Common.h"

namespace Engine {
class Text;
}

namespace Velmorian {

/// The speaker's name and line at the foot of the screen, with the hero's answers as buttons (also the keys 1 to 4)
/// or a continue control; and the line of a bark, for a moment.
class UIConversationScreen final : public Component {
public:
    static void Describe(Type<UIConversationScreen>& type);

    void Choose(int answer);
    void Continue();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(const Dialogue::ConversationLine& line);
    void Hide();
    void ShowBark(GameObject& speaker, const std::string& text);

    Ref<GameObject> m_panel;
    Ref<Text> m_speakerName;
    Ref<Text> m_lineText;
    std::vector<Ref<GameObject>> m_answerButtons;
    Ref<GameObject> m_continueButton;
    Ref<GameObject> m_barkPanel;
    Ref<Text> m_barkText;
    float m_barkTime = 3.0f;

    float m_barkLeft = 0.0f;
    bool m_freedCursor = false;
};

}
