#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Data.h"

namespace Engine {

/// Someone who can speak, and the flags that conversations keep about them. Every field starts false unless listed.
struct DialogueActor {
    static void Describe(Type<DialogueActor>& type);

    std::string name;
    std::string displayName;  ///< What the conversation screen calls them; the name when empty.
    std::map<std::string, bool> fields;
};

/// One line of a conversation. The entry with id 0 is the start and says nothing.
struct DialogueEntry {
    static void Describe(Type<DialogueEntry>& type);

    int id = 0;
    bool player = false;     ///< The hero's line: offered as an answer.
    std::string text;        ///< What is said, or for the hero the answer's caption.
    std::string condition;   ///< Lua; empty is true. An entry whose condition fails is not offered.
    std::string script;      ///< Lua, run when the entry is said.
    std::string sequence;    ///< Commands, run when the entry is said: `Speak(murmur); LockPlayer()`.
    std::vector<int> links;  ///< What may follow, in order of preference.
};

/// A graph of entries between the actor (who speaks the lines that are not the hero's) and the hero.
struct DialogueConversation {
    static void Describe(Type<DialogueConversation>& type);

    std::string title;
    std::string actor;
    std::vector<DialogueEntry> entries;
};

struct DialogueQuestEntry {
    static void Describe(Type<DialogueQuestEntry>& type);

    std::string text;
    std::string state = "unassigned";
};

/// A quest's states are "unassigned", "active", "success", "failure" and "abandoned"; an entry's the first three.
struct DialogueQuest {
    static void Describe(Type<DialogueQuest>& type);

    std::string name;
    std::string title;  ///< The heading in the quest log and the tracker; the name when empty.
    std::string description;
    std::string state = "unassigned";
    bool trackable = true;
    bool abandonable = false;
    bool tracked = false;
    std::vector<DialogueQuestEntry> entries;  ///< Numbered from 1.
    std::map<std::string, Data> fields;       ///< Names may hold blanks: "FetchItemID 2".
};

/// A record that quests name by id, such as a reward.
struct DialogueItem {
    static void Describe(Type<DialogueItem>& type);

    int id = 0;
    std::string name;
    std::map<std::string, Data> fields;
};

/// One line that a character calls out without a conversation.
struct DialogueBark {
    static void Describe(Type<DialogueBark>& type);

    std::string text;
    std::string condition;
    std::string sequence;
};

/// All that is said and asked in the game: `content/dialogue/database.lua`.
class DialogueDatabase final : public Asset {
public:
    static void Describe(Type<DialogueDatabase>& type);

    const DialogueActor* FindActor(std::string_view name) const;
    const DialogueConversation* FindConversation(std::string_view title) const;
    const DialogueQuest* FindQuest(std::string_view name) const;
    const DialogueItem* FindItem(int id) const;
    /// None for an unknown group.
    const std::vector<DialogueBark>* FindBarks(std::string_view group) const;

    std::vector<DialogueActor> actors;
    std::map<std::string, Data> variables;  ///< With their values at the start of a game.
    std::vector<DialogueConversation> conversations;
    std::vector<DialogueQuest> quests;  ///< In the order of the quest log.
    std::vector<DialogueItem> items;
    std::map<std::string, std::vector<DialogueBark>> barks;
    std::string emphasis = "#f0c674";  ///< The colour of `[em]...[/em]` in quest texts.

private:
    void OnLoaded() override;
};

}
