#include "game/ui/screens/GameScreen.h"

#include "engine/content/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/storage/Xml.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void GameScreen::Describe(Type<GameScreen>& type) {
    type.Base<PausingMenuState>();
    type.Message("Open", &GameScreen::Open);
    type.Message("Close", &GameScreen::Close);
}

PlayerController& GameScreen::Player() {
    return PlayerController::Required();
}

std::vector<XmlElement> GameScreen::ReadLines(const TextAsset& document, std::string_view elementName) {
    std::optional<XmlElement> root = ParseXml(document.GetText());
    if (!root) {
        Log::Error(&document, "The list of lines is not valid XML");
        return {};
    }
    std::erase_if(root->children, [&](const XmlElement& child) { return child.name != elementName; });
    return std::move(root->children);
}

GameObject& GameScreen::AddLine(const GameObject& lineTemplate) {
    GameObject& line = Instantiate(lineTemplate, lineTemplate.Parent());
    line.SetActive(true);
    return line;
}

PlayerClassType GameScreen::ClassAfter(PlayerClassType type, int steps) {
    const int count = static_cast<int>(PLAYER_CLASS_TYPES.size());
    return PLAYER_CLASS_TYPES[(static_cast<int>(type) + steps + count) % count];
}

void GameScreen::OnUpdate() {
    // Until the hero has been restored there is nothing to show, and a pause would hold up the loading.
    if (!Input::Pressed(m_button) || !PlayerController::Exists() || !Player().IsFullyInitialized()) return;
    MenuState* top = m_menuStateMachine->TopState();
    if (top == this) {
        Close();
    } else if (IsOpen()) {
        // Under a popup or the pause menu: the key waits until that is closed.
    } else if (OverPlay()) {
        Open();
    } else if (auto* other = dynamic_cast<GameScreen*>(top)) {
        // One screen about the hero at a time: its key changes over to this one rather than stacking them.
        other->Close();
        Open();
    }
}

}
