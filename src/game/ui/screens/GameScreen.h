#pragma once

#include "game/core/classes/ClassTypes.h"
#include "game/ui/framework/PausingMenuState.h"

namespace Engine {
class TextAsset;
struct XmlElement;
}

namespace Velmorian {

class PlayerController;

/// A screen about the hero that the player opens with an input button.
class GameScreen : public PausingMenuState {
public:
    static void Describe(Type<GameScreen>& type);

    /// Warrior, Ranger, Mage and round again.
    static PlayerClassType GetNextPlayerClass(PlayerClassType type) { return ClassAfter(type, 1); }
    static PlayerClassType GetPreviousPlayerClass(PlayerClassType type) { return ClassAfter(type, -1); }

protected:
    explicit GameScreen(Name button) : m_button(button) {}

    static PlayerController& Player();

    /// The children of that name under the document's root. A document that cannot be read logs an error.
    static std::vector<XmlElement> ReadLines(const TextAsset& document, std::string_view elementName);
    /// An active copy of a line's template, after the template's siblings.
    static GameObject& AddLine(const GameObject& lineTemplate);

private:
    static PlayerClassType ClassAfter(PlayerClassType type, int steps);

    void OnUpdate() override;

    Name m_button;
};

}
