#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {

/// What a character is called on the screen, where that is not its object's name.
class ActorName final : public Component {
public:
    static void Describe(Type<ActorName>& type) { type.Field("overrideName", &ActorName::m_overrideName); }

    /// The override if there is one, else the object's name without the marks of having been copied.
    static std::string_view Of(const GameObject& actor) {
        const ActorName* component = actor.GetComponent<ActorName>();
        if (component && !component->m_overrideName.empty()) return component->m_overrideName;
        return std::string_view(actor.GetName()).substr(0, actor.GetName().find("(Clone)"));
    }

private:
    std::string m_overrideName;
};

}
