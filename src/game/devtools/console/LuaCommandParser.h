#pragma once

#include <memory>
#include <optional>

#include "engine/content/Script.h"
#include "game/devtools/console/DebugConsole.h"

namespace Velmorian {

/// A group of console commands, reached from Lua as `Name().command(...)`.
class LuaCommandModule {
public:
    virtual ~LuaCommandModule() = default;
    virtual std::string_view Name() const = 0;
    /// In the order of the help; overloads share a name.
    virtual std::vector<ScriptCommand> Commands() = 0;
};

/// Runs typed commands as Lua in a state of their own, which keeps its globals from one command to the next and has
/// no way to files, the system or the process. Every failure of a command ends in one message.
class LuaCommandParser final : public Component, public ICommandParser {
public:
    static void Describe(Type<LuaCommandParser>&) {}

    /// The modules of the game, in the order camera, player, game.
    static std::vector<std::unique_ptr<LuaCommandModule>> MakeModules();

    void Run(const std::string& command) override;
    void RepeatLastCommand() override;
    std::string PrintHelp() const override { return m_helpString; }

    void AddCommands(std::unique_ptr<LuaCommandModule> commandModule);
    void DocumentCommands(std::string_view moduleName, const std::vector<ScriptCommand>& commands);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::unique_ptr<Script> m_luaScript;
    std::vector<std::unique_ptr<LuaCommandModule>> m_modules;
    std::string m_helpString;
    std::optional<std::string> m_lastCommand;
};

}
