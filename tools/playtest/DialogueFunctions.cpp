/*
 * Lets a script follow conversations and quests and what they change elsewhere, such as the HUD,
 * the time scale and the gem shop's tier. `conversation` and `quest` gather a whole state in one
 * answer, and the other reading functions fetch a single value. Asking for an object or lips that
 * are not there raises an error, while a conversation can be asked about at any time.
 */
#include "Driver.h"
#include "Functions.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/object/Scenes.h"
#include "game/core/trade/GemShop.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/hud/UIQuestTracker.h"
#include "game/world/quests/ConversationBridge.h"

namespace Velmorian {

namespace {

Data DescribeConversation() {
    // Null while there is no line. Speaker and text are then empty strings and the answers an
    // empty list, so a script can read the fields without checking first.
    const Dialogue::ConversationLine* line = Dialogue::CurrentLine();
    Data::List answers;
    if (line)
        for (const std::string& answer : line->answers) answers.emplace_back(answer);
    // The hero and the tracker may both be missing. Then `hud` is false, `tracked` nil and
    // `gem_tier` 0, instead of an error that would end the script.
    const PlayerController* hero = PlayerController::GetInstance();
    const UIQuestTracker* tracker = UIQuestTracker::Instance();
    return Data::FromFields({
        {"talking", Dialogue::IsConversationActive()},
        {"speaker", line ? line->speaker : std::string()},
        {"line", line ? line->text : std::string()},
        {"answers", Data::FromList(std::move(answers))},
        {"hud", hero && hero->UI() && hero->UI()->IsActive()},
        {"tracked", tracker && tracker->TrackedQuest() ? Data(*tracker->TrackedQuest()) : Data()},
        {"time_scale", double(Time::Scale())},
        {"gem_tier", hero && hero->GemItemShop() ? hero->GemItemShop()->CurrentTier() : 0},
    });
}

Data DescribeQuest(const std::string& name) {
    Data::List entries;
    // Entries are counted from 1, so the last is `count` itself. A quest without entries gives an
    // empty list.
    for (int entry = 1, count = Dialogue::QuestEntryCount(name); entry <= count; ++entry)
        entries.emplace_back(Dialogue::QuestEntryState(name, entry));
    return Data::FromFields({{"state", Dialogue::QuestState(name)},
                             {"tracked", Dialogue::IsQuestTrackingEnabled(name)},
                             {"entries", Data::FromList(std::move(entries))}});
}

}

void BindDialogueFunctions(Driver& driver) {
    driver.Bind("conversation", [](const Data&) { return DescribeConversation(); });
    driver.Bind("quest", [](const Data& arguments) { return DescribeQuest(arguments[0].Text()); });
    driver.Bind("dialogue_variable", [](const Data& arguments) { return Dialogue::Variable(arguments[0].Text()); });
    driver.Bind("actor_field", [](const Data& arguments) {
        return Data(Dialogue::ActorField(arguments[0].Text(), arguments[1].Text()));
    });
    driver.Bind("jaw_openness", [](const Data& arguments) {
        const GameObject* object = Scenes::FindObject(arguments[0].Text());
        // The lips may sit on a child of the named object. A missing object and one without lips
        // end in the same error.
        const LipSyncBridge* lips = object ? object->GetComponentInChildren<LipSyncBridge>() : nullptr;
        if (!lips) throw std::runtime_error(arguments[0].Text() + " has no lips to move");
        return Data(double(lips->Openness()));
    });
    driver.BindAction("destroy_object", [](const Data& arguments) {
        GameObject* object = Scenes::FindObject(arguments[0].Text());
        // A wrong name fails the script here, where it is easier to trace than in a later check.
        if (!object) throw std::runtime_error("there is no object " + arguments[0].Text());
        Destroy(*object);
    });
}

}
