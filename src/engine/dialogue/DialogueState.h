#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/dialogue/Dialogue.h"
#include "engine/object/Runtime.h"

namespace Engine {

/// The dialogue layer's own state, behind the functions of Dialogue and its sequencer.
struct DialogueState : Service<DialogueState> {
    struct Conversation {
        const DialogueConversation* conversation = nullptr;
        Ref<GameObject> actor;
        Ref<GameObject> conversant;
        const DialogueEntry* entry = nullptr;
        std::vector<const DialogueEntry*> answers;
        Dialogue::ConversationLine line;
        int sequence = 0;
        bool ending = false;  ///< The end comes with the next update.
    };

    struct Sequence {
        std::vector<std::unique_ptr<SequencerCommand>> commands;
    };

    struct Bark {
        Ref<GameObject> speaker;
        int sequence = 0;
    };

    DialogueState();
    ~DialogueState();

    const DialogueDatabase& Database();
    /// Fills the tables with the database's defaults the first time.
    Script& Lua();
    /// Reads `_G[a][b]...`; nil where the path breaks off.
    Data Read(std::initializer_list<Data> path);
    void Call(const char* function, std::initializer_list<Data> arguments);

    void Update();
    void UpdateSequences();
    void EndConversation();

    Script lua;
    const DialogueDatabase* database = nullptr;
    bool fresh = true;
    Event<> levelWillUnload;
    Event<const std::string&> alertShown;

    std::optional<Conversation> conversation;
    Event<const Dialogue::ConversationLine&> lineShown;
    Event<> conversationStarted;
    Event<> conversationEnded;

    std::map<std::string, int> barkTurns;
    std::vector<Bark> barks;
    Event<GameObject&, const std::string&> barkShown;

    std::map<std::string, Dialogue::CommandFactory, std::less<>> commands;
    std::map<int, Sequence> sequences;
    int nextSequence = 1;
    DialogueLogLevel logLevel = DialogueLogLevel::Warning;
};

}
