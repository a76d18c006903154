#include "engine/dialogue/Dialogue.h"

#include "engine/Services.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Xml.h"

#include <set>

namespace Engine {
namespace {

struct DialogueState : Service<DialogueState> {
    /// The actor and the name of every field that is true.
    std::set<std::pair<std::string, std::string>> actorFields;
    Event<> levelWillUnload;
};

}

void InstallDialogue(Runtime& runtime) {
    runtime.Install<DialogueState>();
}

bool Dialogue::ActorField(std::string_view actor, std::string_view field) {
    return DialogueState::Get().actorFields.contains({std::string(actor), std::string(field)});
}

void Dialogue::SetActorField(std::string_view actor, std::string_view field, bool value) {
    auto& fields = DialogueState::Get().actorFields;
    if (value)
        fields.emplace(actor, field);
    else
        fields.erase({std::string(actor), std::string(field)});
}

std::string Dialogue::SaveData() {
    XmlElement root{"Dialogue"};
    for (const auto& [actor, field] : DialogueState::Get().actorFields)
        root.children.push_back({.name = "ActorField", .attributes = {{"actor", actor}, {"name", field}}});
    return WriteXml(root);
}

void Dialogue::ApplySaveData(std::string_view saveData) {
    ResetToDefaults();
    const std::optional<XmlElement> root = ParseXml(saveData);
    if (!root) return;
    for (const XmlElement& entry : root->children)
        if (entry.name == "ActorField") SetActorField(entry.Attribute("actor"), entry.Attribute("name"), true);
}

void Dialogue::ResetToDefaults() {
    DialogueState::Get().actorFields.clear();
}

Event<>& Dialogue::LevelWillUnload() {
    return DialogueState::Get().levelWillUnload;
}

}
