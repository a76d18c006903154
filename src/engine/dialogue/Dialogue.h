#pragma once

#include "engine/content/Script.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "engine/dialogue/Sequencer.h"
#include "engine/object/Event.h"

#include <string>
#include <string_view>

/// What conversations know about the game being played. It outlives scenes and travels in saves.
///
/// The state lives in one Lua state, in the tables `Variable`, `Quest` and `Actor`: `Variable["Apples"]`,
/// `Quest["Lost Ring"].State`, `Quest["Lost Ring"].Entry[2].State`, `Quest["Lost Ring"].Track` and
/// `Actor["Mira"].FirstTimeTalking`. Conditions, scripts and the functions that the game registers all work on it.
namespace Engine::Dialogue {

/// `content/dialogue/database`.
const DialogueDatabase& Database();
/// Puts another database in its place, and resets the state to its defaults.
void UseDatabase(const DialogueDatabase& database);

/// Lua's numbers are doubles: NaN is 0, and beyond the range of int the nearest end; truncated toward zero.
int ToInt(const Data& number);

/// Functions that conversations call. A name bound again replaces the function.
void RegisterFunction(const char* name, Script::Function function);
void UnregisterFunction(const char* name);

/// An empty condition is true, and one that fails to run is false, with an error in the log.
bool IsTrue(std::string_view condition);
/// An error in the code is logged.
void RunLua(std::string_view code);

/// Nil when it was never set.
Data Variable(std::string_view name);
void SetVariable(std::string_view name, const Data& value);

/// False until it is set.
bool ActorField(std::string_view actor, std::string_view field);
void SetActorField(std::string_view actor, std::string_view field, bool value);
/// The actor's display name, else the name itself.
std::string ActorDisplayName(std::string_view actor);

/// Every quest of the database, in its order.
std::vector<std::string> QuestNames();
/// "unassigned" for a quest that does not exist.
std::string QuestState(std::string_view quest);
void SetQuestState(std::string_view quest, std::string_view state);
bool IsQuestActive(std::string_view quest);
std::string QuestTitle(std::string_view quest);
std::string QuestDescription(std::string_view quest);
bool IsQuestTrackable(std::string_view quest);
bool IsQuestAbandonable(std::string_view quest);
bool IsQuestTrackingEnabled(std::string_view quest);
void SetQuestTracking(std::string_view quest, bool tracked);
/// Entries count from 1.
int QuestEntryCount(std::string_view quest);
std::string QuestEntryText(std::string_view quest, int entry);
std::string QuestEntryState(std::string_view quest, int entry);
void SetQuestEntryState(std::string_view quest, int entry, std::string_view state);
/// Nil when the quest has no such field; the integers of a nil read 0.
Data QuestField(std::string_view quest, std::string_view field);
int QuestFieldInt(std::string_view quest, std::string_view field);

/// Raised by ShowAlert and by the Lua function `ShowAlert(text)`.
Event<const std::string&>& AlertShown();
void ShowAlert(std::string_view text);
/// Marks `[em]word[/em]` in the database's emphasis colour, as rich text.
std::string FormatEmphasis(std::string_view text);

/// The whole state as one text.
std::string SaveData();
/// Replaces the whole state, newer state included. A text that SaveData did not write resets it.
void ApplySaveData(std::string_view saveData);
/// Back to the database's values, as for a new game.
void ResetToDefaults();

/// Raised by the game before it leaves a scene. A conversation that runs ends first.
Event<>& LevelWillUnload();

/// What the conversation screen shows. A line without answers waits for Continue.
struct ConversationLine {
    std::string speaker;
    std::string text;
    std::vector<std::string> answers;
};

/// Starts the conversation between its actor (`actor`, who speaks) and the hero (`conversant`). Both objects get
/// "OnConversationStart" with the other; "OnConversationEnd" follows when it ends for whatever reason: at its last
/// line, by StopConversation, by a scene change or when either object is destroyed or deactivated. The end never
/// arrives inside this call. False when a conversation runs already or the title is unknown.
bool StartConversation(std::string_view title, GameObject& actor, GameObject& conversant);
bool IsConversationActive();
void StopConversation();
/// Goes on after a line without answers.
void Continue();
/// One of the answers of the current line, from 0.
void Choose(int answer);
GameObject* ConversationActor();
GameObject* ConversationConversant();
/// The line on show; none between conversations.
const ConversationLine* CurrentLine();

Event<const ConversationLine&>& LineShown();
Event<>& ConversationStarted();
Event<>& ConversationEnded();

/// Calls out the next line of the group whose condition holds, in turn. `speaker` gets "OnBarkEnd" once the line's
/// sequence has finished. False for an unknown group or one with nothing to say now.
bool Bark(std::string_view group, GameObject& speaker, GameObject* listener);
/// The speaker and the line.
Event<GameObject&, const std::string&>& BarkShown();

}
