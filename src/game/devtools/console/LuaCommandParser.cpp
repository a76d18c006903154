/*
 * Turns lines typed in the console into Lua calls and builds the help text that lists what can be
 * called. On creation the script is made first, then each module is documented and bound to it, so
 * help and bindings come from the same command list. A typed line is stored before it runs, which
 * lets it be repeated even after it failed.
 */
#include "game/devtools/console/LuaCommandParser.h"

namespace Velmorian {

namespace {

/// Enough for any command a person types; a runaway loop ends well inside a frame.
constexpr ScriptLimits CONSOLE_LIMITS{
    .memoryBytes = std::size_t{32} << 20, .instructionsPerCall = 5'000'000, .patternSteps = 1e8};

constexpr std::string_view TypeNameLookup(ScriptType type) {
    switch (type) {
    case ScriptType::String: return "string";
    case ScriptType::Float: return "float";
    case ScriptType::Int: return "int";
    case ScriptType::Bool: return "bool";
    }
    // A type without a case gives an empty name, so its parameter would appear in the help with a
    // space in front and no type.
    return "";
}

}

void LuaCommandParser::OnCreate() {
    m_helpString = "\u2022 <color=#3255FFFF>help</color> - Prints a list of available commands.\n"
                   "\u2022 <color=#3255FFFF>repeat</color> - Repeats the last command.\n\n";
    m_luaScript = std::make_unique<Script>(CONSOLE_LIMITS);
    for (auto& module : MakeModules()) AddCommands(std::move(module));
    // The parser beside a console that was turned away must not replace the live console's own.
    if (!DebugConsole::CommandParser()) DebugConsole::SetCommandParser(*this, this);
}

void LuaCommandParser::OnDestroy() {
    // Only the registered parser clears the slot; destroying a second one leaves the live one in
    // place.
    if (DebugConsole::CommandParser() == this) DebugConsole::SetCommandParser(*this, nullptr);
}

void LuaCommandParser::AddCommands(std::unique_ptr<LuaCommandModule> commandModule) {
    const std::string name(commandModule->Name());
    std::vector<ScriptCommand> commands = commandModule->Commands();
    // Must come before the bind, which moves the list away.
    DocumentCommands(name, commands);
    m_luaScript->BindModule(name.c_str(), std::move(commands));
    m_modules.push_back(std::move(commandModule));
}

void LuaCommandParser::DocumentCommands(std::string_view moduleName, const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        std::string parameters;
        for (const ScriptParameter& parameter : command.parameters) {
            // An Int named count and a Bool named on give "int count, bool on".
            if (!parameters.empty()) parameters += ", ";
            parameters += fmt::format("{} {}", TypeNameLookup(parameter.type), parameter.name);
        }
        m_helpString += fmt::format("\u2022 <color=#3255FFFF>{}.{}({})</color> - {}\n", moduleName, command.name,
                                    parameters, command.help);
    }
}

void LuaCommandParser::Run(const std::string& command) {
    if (command.empty()) return;
    m_lastCommand = command;
    try {
        m_luaScript->Run(command, "console");
    } catch (const std::exception&) {
        DebugConsole::Log(
            LogLevel::Error,
            fmt::format("Unknown command '{}'.\nType 'help' to get a list of available commands.", command));
    }
}

void LuaCommandParser::RepeatLastCommand() {
    // Run assigns its argument to m_lastCommand, so it gets a copy rather than a reference to that
    // same string. Before the first command there is nothing to repeat.
    if (m_lastCommand) Run(std::string(*m_lastCommand));
}

}
