#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

/// How much the dialogue layer writes to the log. Information lines appear only at Info, warnings at Info and Warning.
enum class DialogueLogLevel { Info, Warning, Error };

/// One command of a sequence, made by name with text arguments: `Speak(murmur)`. It runs from its start until it
/// stops itself, or until its sequence is cut short, when OnEnd still comes.
class SequencerCommand {
public:
    virtual ~SequencerCommand() = default;

    /// Set before the start.
    void Begin(std::vector<std::string> parameters, Ref<GameObject> speaker, Ref<GameObject> listener);
    bool IsDone() const { return m_done; }

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// Once, whether it stopped itself or was cut short.
    virtual void OnEnd() {}

protected:
    void Stop() { m_done = true; }

    /// Empty where it was not given.
    std::string Parameter(std::size_t index) const;
    /// "speaker", "listener" or an object's name; none for an empty one or one not found.
    GameObject* Subject(std::size_t index, std::string_view fallback = {}) const;
    GameObject* Speaker() const { return m_speaker; }
    GameObject* Listener() const { return m_listener; }

    /// "Dialogue", before every line of the log that the dialogue layer writes.
    static const char* LogPrefix();
    static bool LogsInfo();
    static bool LogsWarnings();

private:
    std::vector<std::string> m_parameters;
    Ref<GameObject> m_speaker;
    Ref<GameObject> m_listener;
    bool m_done = false;
};

namespace Dialogue {

using CommandFactory = std::function<std::unique_ptr<SequencerCommand>()>;

/// A command of that name replaces an earlier one.
void RegisterCommand(std::string name, CommandFactory factory);

/// Starts the commands of the text, separated by ";", side by side. An unknown command is a warning.
/// Gives an id for IsSequencePlaying and StopSequence.
int PlaySequence(std::string_view sequence, GameObject* speaker, GameObject* listener);
bool IsSequencePlaying(int id);
/// Ends the commands that still run.
void StopSequence(int id);

DialogueLogLevel LogLevel();
void SetLogLevel(DialogueLogLevel level);

}

}
