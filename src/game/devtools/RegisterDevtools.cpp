#include "game/Game.h"
#include "game/devtools/console/CommandModules.h"
#include "game/devtools/console/ConsoleHandlers.h"
#include "game/devtools/console/DebugConsoleUI.h"
#include "game/devtools/reports/ReportFormSettings.h"
#include "game/devtools/reports/UIBugReportScreen.h"

namespace Velmorian {

void RegisterDevtools() {
    RegisterClasses<DebugConsole, DebugConsoleUI, LuaCommandParser, InputHandler, PauseHandler>();
    RegisterClasses<LogMessageEntry, MessageFilter, ConsoleInputField, ToggleImageAction, DebugConsoleDragHandle>();
    RegisterClasses<ReportFormSettings, UIBugReportScreen, UIFeedbackMenu>();
}

}
