/*
 * Turns a text such as `Delay(2); SendMessage(Go)` into commands and runs them side by side.
 * PlaySequence parses the text, then creates and starts the commands in order; those that are not
 * done at once are kept in DialogueState under the returned id. UpdateSequences updates them, ends
 * the finished ones and drops a sequence when its last command has gone, while StopSequence ends
 * the remaining ones early. A sequence counts as playing exactly as long as its id is in that map.
 */
#include "engine/dialogue/Sequencer.h"

#include "engine/dialogue/DialogueState.h"
#include "engine/object/Scenes.h"

namespace Engine {
namespace {

DialogueState& State() {
    return DialogueState::Get();
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Without this return, a text of nothing but white space would pass npos to substr, which
    // throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct ParsedCommand {
    std::string name;
    std::vector<std::string> parameters;
};

/// `Name(a, b); Other()`: texts without quotes, split at commas.
std::vector<ParsedCommand> Parse(std::string_view sequence) {
    std::vector<ParsedCommand> commands;
    while (!sequence.empty()) {
        const std::size_t end = sequence.find(';');
        const std::string_view text = Trim(sequence.substr(0, end));
        // In `A(1); B` the first pass takes `A(1)` and leaves ` B`; the second finds no semicolon,
        // takes the rest and empties the view, which ends the loop. Semicolons split before
        // brackets are looked at, so a parameter cannot contain one.
        sequence = end == std::string_view::npos ? std::string_view() : sequence.substr(end + 1);
        // Skips the empty piece between two semicolons or before a last one followed by spaces.
        if (text.empty()) continue;

        ParsedCommand command;
        const std::size_t open = text.find('(');
        command.name = Trim(text.substr(0, open));
        if (open != std::string_view::npos) {
            std::string_view arguments = text.substr(open + 1);
            // Cuts at the last bracket, so `Say(a (b), c)` gives `a (b)` and `c`. Without a
            // closing bracket the whole rest is taken as arguments.
            arguments = arguments.substr(0, arguments.rfind(')'));
            // `Name()` has no parameters, whereas `Name(,)` has two empty ones.
            if (!Trim(arguments).empty())
                while (true) {
                    const std::size_t comma = arguments.find(',');
                    command.parameters.emplace_back(Trim(arguments.substr(0, comma)));
                    if (comma == std::string_view::npos) break;
                    arguments = arguments.substr(comma + 1);
                }
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

/// `SendMessage(message, subject)`: the subject is the speaker unless named. Ends at once.
class SendMessageCommand final : public SequencerCommand {
    void OnStart() override {
        if (GameObject* subject = Subject(1, "speaker"); subject && !Parameter(0).empty())
            subject->SendMessage(Name(Parameter(0)));
        else if (LogsWarnings())
            Log::Warning("{}: Sequencer: SendMessage({}) has no subject", LogPrefix(), Parameter(0));
        Stop();
    }
};

/// `Delay(seconds)`: unscaled seconds.
class DelayCommand final : public SequencerCommand {
    void OnStart() override {
        // Text that is missing or not a number reads as 0, and the negated comparison also catches
        // NaN, so such a delay ends at its start.
        m_left = std::strtof(Parameter(0).c_str(), nullptr);
        if (!(m_left > 0)) Stop();
    }
    void OnUpdate() override {
        m_left -= Time::UnscaledDelta();
        if (m_left <= 0) Stop();
    }

    float m_left = 0;
};

// Keeps an exception from one command's end away from the caller, so that the other commands still
// get theirs.
void Finish(SequencerCommand& command) {
    try {
        command.OnEnd();
    } catch (const std::exception& error) {
        Log::Error("{}: Sequencer: a command failed at its end: {}", "Dialogue", error.what());
    }
}

}

void SequencerCommand::Begin(std::vector<std::string> parameters, Ref<GameObject> speaker, Ref<GameObject> listener) {
    m_parameters = std::move(parameters);
    m_speaker = speaker;
    m_listener = listener;
}

std::string SequencerCommand::Parameter(std::size_t index) const {
    return index < m_parameters.size() ? m_parameters[index] : std::string();
}

// The words "speaker" and "listener" win over scene objects of the same name. Nothing is cached,
// so a named object is searched for again at each call.
GameObject* SequencerCommand::Subject(std::size_t index, std::string_view fallback) const {
    std::string name = Parameter(index);
    if (name.empty()) name = fallback;
    if (name.empty()) return nullptr;
    if (name == "speaker") return m_speaker.Get();
    if (name == "listener") return m_listener.Get();
    return Scenes::FindObject(name);
}

const char* SequencerCommand::LogPrefix() {
    return "Dialogue";
}

bool SequencerCommand::LogsInfo() {
    return Dialogue::LogLevel() == DialogueLogLevel::Info;
}

bool SequencerCommand::LogsWarnings() {
    return Dialogue::LogLevel() != DialogueLogLevel::Error;
}

void DialogueState::UpdateSequences() {
    // The ids are copied first, since a command may start or stop sequences while it runs and so
    // change the map. A sequence started during this pass gets its first update in the next one.
    std::vector<int> ids;
    for (const auto& [id, sequence] : sequences) ids.push_back(id);
    for (int id : ids) {
        for (std::size_t i = 0;; ++i) {
            // Looked up anew for each command, because the one before may have stopped this
            // sequence.
            const auto found = sequences.find(id);
            if (found == sequences.end() || i >= found->second.commands.size()) break;
            SequencerCommand& command = *found->second.commands[i];
            if (!command.IsDone()) {
                try {
                    command.OnUpdate();
                } catch (const std::exception& error) {
                    Log::Error("Dialogue: Sequencer: a command failed: {}", error.what());
                    Finish(command);
                    // The slot is emptied and not erased, so that the indices of the commands
                    // after it stay valid during the loop.
                    found->second.commands[i] = nullptr;
                }
            }
        }
        const auto found = sequences.find(id);
        if (found == sequences.end()) continue;
        auto& commands = found->second.commands;
        for (auto& command : commands)
            if (command && command->IsDone()) {
                std::unique_ptr<SequencerCommand> done = std::move(command);
                Finish(*done);
            }
        // Failed and finished commands have both left null slots by now.
        std::erase(commands, nullptr);
        if (commands.empty()) sequences.erase(id);
    }
}

namespace Dialogue {

void RegisterCommand(std::string name, CommandFactory factory) {
    State().commands[std::move(name)] = std::move(factory);
}

// The id is used up even if nothing is left running, in which case IsSequencePlaying is false from
// the start.
int PlaySequence(std::string_view sequence, GameObject* speaker, GameObject* listener) {
    const int id = State().nextSequence++;
    for (ParsedCommand& parsed : Parse(sequence)) {
        std::unique_ptr<SequencerCommand> command;
        // The built-in names are compared first, so the registered factories are asked only for
        // other names.
        if (parsed.name == "SendMessage")
            command = std::make_unique<SendMessageCommand>();
        else if (parsed.name == "Delay")
            command = std::make_unique<DelayCommand>();
        else if (const auto found = State().commands.find(parsed.name); found != State().commands.end())
            command = found->second();
        if (!command) {
            if (LogLevel() != DialogueLogLevel::Error)
                Log::Warning("Dialogue: Sequencer: there is no command '{}'", parsed.name);
            continue;
        }

        command->Begin(std::move(parsed.parameters), speaker, listener);
        try {
            command->OnStart();
        } catch (const std::exception& error) {
            Log::Error("Dialogue: Sequencer: {} failed: {}", parsed.name, error.what());
            command->OnEnd();
            // A command that fails to start is not kept, and the ones after it still start.
            continue;
        }
        // Only an unfinished command creates the map entry. In `Delay(2); SendMessage(Go)` the
        // message goes out at once, without waiting for the delay, and just the delay is stored.
        if (command->IsDone())
            Finish(*command);
        else
            State().sequences[id].commands.push_back(std::move(command));
    }
    return id;
}

bool IsSequencePlaying(int id) {
    return State().sequences.contains(id);
}

void StopSequence(int id) {
    const auto found = State().sequences.find(id);
    if (found == State().sequences.end()) return;
    // Taken out of the map before any OnEnd runs, so the sequence no longer counts as playing
    // there, and a command that stops the same id again finds nothing to do.
    DialogueState::Sequence stopped = std::move(found->second);
    State().sequences.erase(found);
    for (auto& command : stopped.commands)
        if (command) Finish(*command);
}

DialogueLogLevel LogLevel() {
    return State().logLevel;
}

void SetLogLevel(DialogueLogLevel level) {
    State().logLevel = level;
}

}

}
