/*
 * Describes the fields of the dialogue records by name, answers lookups in them, and checks a
 * database once it is loaded. Lookups return pointers into the database's own containers, or null
 * when nothing matches, so a result is good as long as the database lives and its lists do not
 * change. OnLoaded refuses duplicate quest names outright, fills in missing titles, and merely
 * logs conversations with broken links.
 */
#include "engine/dialogue/DialogueDatabase.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Engine {
namespace {

// Searches from the front, so the first of several matches wins. The key may have another type
// than the member, which lets a string_view be compared with a string without a copy.
template <class T, class Key>
const T* FindBy(const std::vector<T>& list, Key T::*member, const auto& key) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

}

// The names given here are the ones the data uses, so renaming one would no longer match existing
// databases. The same holds for every Describe below.
void DialogueActor::Describe(Type<DialogueActor>& type) {
    type.Field("name", &DialogueActor::name);
    type.Field("displayName", &DialogueActor::displayName);
    type.Field("fields", &DialogueActor::fields);
}

void DialogueEntry::Describe(Type<DialogueEntry>& type) {
    type.Field("id", &DialogueEntry::id);
    type.Field("player", &DialogueEntry::player);
    type.Field("text", &DialogueEntry::text);
    type.Field("condition", &DialogueEntry::condition);
    type.Field("script", &DialogueEntry::script);
    type.Field("sequence", &DialogueEntry::sequence);
    type.Field("links", &DialogueEntry::links);
}

void DialogueConversation::Describe(Type<DialogueConversation>& type) {
    type.Field("title", &DialogueConversation::title);
    type.Field("actor", &DialogueConversation::actor);
    type.Field("entries", &DialogueConversation::entries);
}

void DialogueQuestEntry::Describe(Type<DialogueQuestEntry>& type) {
    type.Field("text", &DialogueQuestEntry::text);
    type.Field("state", &DialogueQuestEntry::state);
}

void DialogueQuest::Describe(Type<DialogueQuest>& type) {
    type.Field("name", &DialogueQuest::name);
    type.Field("title", &DialogueQuest::title);
    type.Field("description", &DialogueQuest::description);
    type.Field("state", &DialogueQuest::state);
    type.Field("trackable", &DialogueQuest::trackable);
    type.Field("abandonable", &DialogueQuest::abandonable);
    type.Field("tracked", &DialogueQuest::tracked);
    type.Field("entries", &DialogueQuest::entries);
    type.Field("fields", &DialogueQuest::fields);
}

void DialogueItem::Describe(Type<DialogueItem>& type) {
    type.Field("id", &DialogueItem::id);
    type.Field("name", &DialogueItem::name);
    type.Field("fields", &DialogueItem::fields);
}

void DialogueBark::Describe(Type<DialogueBark>& type) {
    type.Field("text", &DialogueBark::text);
    type.Field("condition", &DialogueBark::condition);
    type.Field("sequence", &DialogueBark::sequence);
}

void DialogueDatabase::Describe(Type<DialogueDatabase>& type) {
    type.Field("actors", &DialogueDatabase::actors);
    type.Field("variables", &DialogueDatabase::variables);
    type.Field("conversations", &DialogueDatabase::conversations);
    type.Field("quests", &DialogueDatabase::quests);
    type.Field("items", &DialogueDatabase::items);
    type.Field("barks", &DialogueDatabase::barks);
    type.Field("emphasis", &DialogueDatabase::emphasis);
}

const DialogueActor* DialogueDatabase::FindActor(std::string_view name) const {
    return FindBy(actors, &DialogueActor::name, name);
}

const DialogueConversation* DialogueDatabase::FindConversation(std::string_view title) const {
    return FindBy(conversations, &DialogueConversation::title, title);
}

const DialogueQuest* DialogueDatabase::FindQuest(std::string_view name) const {
    return FindBy(quests, &DialogueQuest::name, name);
}

const DialogueItem* DialogueDatabase::FindItem(int id) const {
    return FindBy(items, &DialogueItem::id, id);
}

const std::vector<DialogueBark>* DialogueDatabase::FindBarks(std::string_view group) const {
    // The map compares whole strings, so the view has to be copied into one for the search.
    const auto found = barks.find(std::string(group));
    return found == barks.end() ? nullptr : &found->second;
}

void DialogueDatabase::OnLoaded() {
    // Saves and conversations name quests: of two with one name, the second could never be reached.
    std::set<std::string_view> names;
    // The set holds views into the quests' names, which therefore must not change while it is in
    // use. insert reports false for a name already present, and the exception leaves OnLoaded
    // before anything was modified.
    for (const DialogueQuest& quest : quests)
        if (!names.insert(quest.name).second)
            throw std::invalid_argument(fmt::format("two quests are called '{}'", quest.name));
    // Done once here, so QuestTitle can return the title without testing for an empty one.
    for (DialogueQuest& quest : quests)
        if (quest.title.empty()) quest.title = quest.name;
    // Faults in a conversation are logged and not thrown, so one bad link does not cost the game
    // its whole database.
    for (const DialogueConversation& conversation : conversations) {
        std::set<int> ids;
        // All ids are gathered before any link is checked, since a link may lead to an entry
        // further down. With entries 0 and 1, the links {1, 7} of entry 0 produce one message,
        // about 7.
        for (const DialogueEntry& entry : conversation.entries) ids.insert(entry.id);
        if (!ids.contains(0)) Log::Error("Conversation '{}' has no entry 0 to start from", conversation.title);
        for (const DialogueEntry& entry : conversation.entries)
            for (int link : entry.links)
                if (!ids.contains(link))
                    Log::Error("Conversation '{}': entry {} leads to entry {}, which does not exist",
                               conversation.title, entry.id, link);
    }
}

}
