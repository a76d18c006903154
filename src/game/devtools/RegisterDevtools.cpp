/*
 * Hands the classes of the developer tools, grouped roughly by console, report and sandbox use, to
 * RegisterClasses in a single function. It creates no objects and keeps no state of its own.
 */
#include "game/Game.h"
#include "game/core/characters/Character.h"
#include "game/devtools/console/CommandModules.h"
#include "game/devtools/console/ConsoleHandlers.h"
#include "game/devtools/console/DebugConsoleUI.h"
#include "game/devtools/reports/ReportFormSettings.h"
#include "game/devtools/reports/UIBugReportScreen.h"
#include "game/devtools/sandbox/BowIKDummy.h"
#include "game/devtools/sandbox/SandboxRigs.h"
#include "game/devtools/sandbox/SandboxScripts.h"

namespace Velmorian {

void RegisterDevtools() {
    // DebugConsole relies on others in this group: typed commands go to the registered parser, and
    // opening or closing calls the registered pause handler. Without a parser a command is
    // answered with an error, and without a pause handler opening the console does not stop time.
    RegisterClasses<DebugConsole, DebugConsoleUI, LuaCommandParser, InputHandler, PauseHandler>();
    RegisterClasses<LogMessageEntry, MessageFilter, ConsoleInputField, ToggleImageAction, DebugConsoleDragHandle>();
    RegisterClasses<ReportFormSettings, UIBugReportScreen, UIFeedbackMenu>();
    RegisterClasses<TestSelectScreen, QuitTestOnEscape, SceneLoaderTest, TrainingDummy, TrainingDummySight,
                    TargetDummy>();
    RegisterClasses<AIRespawnTest, AISelectionTest>();
    RegisterClasses<BowIKDummy>();
    RegisterClasses<AssignExperienceToPlayer, HealingPlant, ActivateGameObject, DisableRenderer, TriggerCollisionTest,
                    RepeatButtonTest, UpdateOrderTest, PersistentEnemyDeath, PortalStone, ResetTestOnEscape>();
    RegisterClasses<Recorder>();
    RegisterClasses<AIMoveToClick, SimulateInput, GameObjectPickup, UISaveGameTest, SavableComponentTest,
                    HumanoidRootMotionTest, WaterPlatformClimbTest, DisableRootMotionTest, RangerForeArmIK,
                    SeaLevelDebugGizmo, panelscript>();
}

}
