#include "game/ui/screens/GameScreen.h"

#include "engine/content/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/storage/Xml.h"
#include "game/core/time/TimeManager.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/MenuStateMachine.h"

namespace Velmorian {

void GameScreen::Describe(Type<GameScreen>& type) {
    type.Base<MenuState>();
    type.Field("menuStateMachine", &GameScreen::m_menuStateMachine);
    type.Message("Open", &GameScreen::Open);
    type.Message("Close", &GameScreen::Close);
}

void GameScreen::Open() {
    if (!IsOpen()) m_menuStateMachine->PushState(ID());
}

void GameScreen::Close() {
    if (IsOpen()) m_menuStateMachine->PopState();
}

void GameScreen::OnEnter() {
    MenuState::OnEnter();
    TimeManager::Pause();
}

void GameScreen::OnExit() {
    MenuState::OnExit();
    TimeManager::UnPause();
}

PlayerController& GameScreen::Player() {
    return *Ref(PlayerController::GetInstance());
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
    // The key that opened the screen closes it again, but not from under a popup or another screen.
    if (!IsOpen())
        Open();
    else if (m_menuStateMachine->TopState() == this)
        Close();
}

}
