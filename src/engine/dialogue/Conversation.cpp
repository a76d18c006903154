/*
 * Runs the one active conversation and the barks, both kept in DialogueState. StartConversation
 * sets the state and shows the first line; from there Continue moves on when no answers wait, and
 * Choose speaks an answer and then moves on. When no line follows, ShowLine only marks the
 * conversation as ending, and the next Update ends it. Scripts, messages and events run in the
 * middle of these steps and may end the conversation, so the state is tested again after them.
 */
#include "engine/dialogue/DialogueState.h"

#include "engine/object/Scenes.h"

namespace Engine {
namespace {

DialogueState& State() {
    return DialogueState::Get();
}

const DialogueEntry* FindEntry(const DialogueConversation& conversation, int id) {
    for (const DialogueEntry& entry : conversation.entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

/// The entries that may follow, in order, whose conditions hold now.
std::vector<const DialogueEntry*> Followers(const DialogueConversation& conversation, const DialogueEntry& entry) {
    std::vector<const DialogueEntry*> followers;
    // Links to ids that do not exist are passed over, and conditions are asked in the order of the
    // links.
    for (int link : entry.links)
        if (const DialogueEntry* next = FindEntry(conversation, link); next && Dialogue::IsTrue(next->condition))
            followers.push_back(next);
    return followers;
}

bool IsPresent(const Ref<GameObject>& object) {
    return object && object->IsActive();
}

/// The entry's script may end the conversation, or start another: its sequence plays either way.
void Say(const DialogueEntry& entry, GameObject* speaker, GameObject* listener) {
    // The old sequence stops before the script runs. Afterwards the conversation is looked up
    // afresh, because the script may have ended it; the new sequence then plays without a
    // conversation to stop it.
    if (State().conversation) Dialogue::StopSequence(State().conversation->sequence);
    Dialogue::RunLua(entry.script);
    const int sequence = Dialogue::PlaySequence(entry.sequence, speaker, listener);
    if (State().conversation) State().conversation->sequence = sequence;
}

/// Shows the actor's line, or ends when there is none.
void ShowLine(const DialogueEntry* entry) {
    DialogueState::Conversation& running = *State().conversation;
    if (!entry) {
        running.ending = true;
        return;
    }
    running.entry = entry;
    Say(*entry, running.actor.Get(), running.conversant.Get());
    // `running` refers into the optional, so it may be read only after the test that a
    // conversation is still there.
    if (!State().conversation || running.ending) return;

    running.answers.clear();
    running.line = {.speaker = Dialogue::ActorDisplayName(running.conversation->actor), .text = entry->text};
    for (const DialogueEntry* next : Followers(*running.conversation, *entry))
        if (next->player) {
            // Both lists grow together, so the place of an answer in the shown line is the index
            // that Choose takes.
            running.answers.push_back(next);
            running.line.answers.push_back(next->text);
        }
    // Raised last, when the line and its answers are complete.
    State().lineShown(running.line);
}

/// The first of the actor's lines that may follow.
const DialogueEntry* NextLine(const DialogueEntry& entry) {
    for (const DialogueEntry* next : Followers(*State().conversation->conversation, entry))
        if (!next->player) return next;
    return nullptr;
}

}

void DialogueState::Update() {
    // Sequences advance first, so the tests below see which have finished in this update.
    UpdateSequences();
    if (conversation &&
        (conversation->ending || !IsPresent(conversation->actor) || !IsPresent(conversation->conversant)))
        EndConversation();

    for (std::size_t i = 0; i < barks.size();) {
        if (Dialogue::IsSequencePlaying(barks[i].sequence)) {
            ++i;
            continue;
        }
        // The speaker is copied and the bark erased before the message goes out, because a handler
        // may add a bark and so move the elements. `i` stays: with B erased from A, B, C, it now
        // points at C.
        const Ref<GameObject> speaker = barks[i].speaker;
        barks.erase(barks.begin() + static_cast<std::ptrdiff_t>(i));
        if (speaker) speaker->SendMessage("OnBarkEnd");
    }
}

void DialogueState::EndConversation() {
    if (!conversation) return;
    // The state is moved out and emptied before anyone is told, so a listener may start a new
    // conversation, and a nested call finds nothing to end.
    const Conversation ended = std::move(*conversation);
    conversation.reset();
    Dialogue::StopSequence(ended.sequence);
    conversationEnded();
    if (ended.actor) ended.actor->SendMessage("OnConversationEnd", ended.conversant.Get());
    if (ended.conversant) ended.conversant->SendMessage("OnConversationEnd", ended.actor.Get());
}

namespace Dialogue {

bool StartConversation(std::string_view title, GameObject& actor, GameObject& conversant) {
    if (State().conversation) return false;
    const DialogueConversation* conversation = State().Database().FindConversation(title);
    // Entry 0 is only the start: its script runs and its links are followed, but its text is not
    // shown nor its sequence played.
    const DialogueEntry* start = conversation ? FindEntry(*conversation, 0) : nullptr;
    if (!start) {
        Log::Warning("Dialogue: there is no conversation '{}'", title);
        return false;
    }

    State().conversation =
        DialogueState::Conversation{.conversation = conversation, .actor = &actor, .conversant = &conversant};
    // Sent once the state is set, so handlers can already ask for the actor and the conversant.
    actor.SendMessage("OnConversationStart", &conversant);
    conversant.SendMessage("OnConversationStart", &actor);
    // A handler has stopped it already; the result is still true, since it did start.
    if (!State().conversation) return true;
    State().conversationStarted();
    if (State().conversation) {
        RunLua(start->script);
        if (State().conversation) ShowLine(NextLine(*start));
    }
    return true;
}

bool IsConversationActive() {
    return State().conversation.has_value();
}

void StopConversation() {
    // Ends at once, with its messages, without waiting for Update.
    State().EndConversation();
}

void Continue() {
    auto& running = State().conversation;
    // While answers are offered, only Choose can go on.
    if (!running || running->ending || !running->answers.empty() || !running->entry) return;
    ShowLine(NextLine(*running->entry));
}

void Choose(int answer) {
    auto& running = State().conversation;
    if (!running || running->ending || answer < 0 || answer >= static_cast<int>(running->answers.size())) return;
    // Refers to the entry itself, not to the list of answers, so clearing the list leaves it
    // valid.
    const DialogueEntry& chosen = *running->answers[answer];
    running->answers.clear();
    // The roles are swapped against ShowLine: the conversant speaks the answer and the actor
    // listens.
    Say(chosen, running->conversant.Get(), running->actor.Get());
    // The next line is sought after the answer's script has run, so its conditions see what the
    // script changed.
    if (State().conversation && !State().conversation->ending) ShowLine(NextLine(chosen));
}

GameObject* ConversationActor() {
    return State().conversation ? State().conversation->actor.Get() : nullptr;
}

GameObject* ConversationConversant() {
    return State().conversation ? State().conversation->conversant.Get() : nullptr;
}

const ConversationLine* CurrentLine() {
    const auto& running = State().conversation;
    // Points into the running conversation, so it must not be kept once that ends; the next line
    // overwrites what it shows.
    return running && running->entry && !running->ending ? &running->line : nullptr;
}

Event<const ConversationLine&>& LineShown() {
    return State().lineShown;
}

Event<>& ConversationStarted() {
    return State().conversationStarted;
}

Event<>& ConversationEnded() {
    return State().conversationEnded;
}

bool Bark(std::string_view group, GameObject& speaker, GameObject* listener) {
    const std::vector<DialogueBark>* lines = State().Database().FindBarks(group);
    if (!lines || lines->empty()) return false;
    // A group not used before starts at turn 0.
    int& turn = State().barkTurns[std::string(group)];
    for (std::size_t tried = 0; tried < lines->size(); ++tried) {
        const DialogueBark& line = (*lines)[static_cast<std::size_t>(turn) % lines->size()];
        turn = static_cast<int>((static_cast<std::size_t>(turn) + 1) % lines->size());
        if (!IsTrue(line.condition)) continue;
        State().barkShown(speaker, line.text);
        // Update watches this sequence and sends OnBarkEnd to the speaker once it no longer plays.
        State().barks.push_back({&speaker, PlaySequence(line.sequence, &speaker, listener)});
        return true;
    }
    return false;
}

Event<GameObject&, const std::string&>& BarkShown() {
    return State().barkShown;
}

}

}
