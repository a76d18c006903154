-- The developer console: the log and a Lua command line, opened with the back-quote key or a tap of three fingers.
-- The first scene holds it, and it stays for the run.

local P, ui = require "lib/palette", require "lib/ui"
local theme, sprites = ui.theme, ui.theme.sprites

local LEVELS = { { "Debug", "Messages", P.parchment }, { "Warning", "Warnings", P.flame }, { "Error", "Errors", theme.bad } }

local function filter(each, index)
  local level, label, color = table.unpack(each)
  return ui.button(label) {
    width = 140, sprite = sprites.tab, text = false,
    MessageFilter { button = ref ".", logLevel = level, messageCountText = ref "Count", maxMessageCount = 999, onColor = P.mix(color, P.white, 0.5) },
    ui.text "Label" { left = 12, right = 46, color = color, text = label, fontSize = theme.smallSize, wrap = false },
    ui.text "Count" { right = 8, width = 38, text = "0", fontSize = theme.smallSize, align = "Right", bold = true, wrap = false },
  }
end

local function commandLine()
  return ui.node {
    name = "Command Line", height = theme.touch, flex = 1,
    Image { sprite = sprites.track, raycastTarget = true },
    ConsoleInputField {
      textComponent = ref "Text", placeholder = ref "Placeholder", caret = ref "Caret", characterLimit = 400,
      -- Return runs the line; leaving it, by Escape or a click elsewhere, keeps the text and runs nothing.
      onSubmit = call("Developer Console", "DebugConsoleUI.RunCommand"),
    },
    ui.node "Text Area" {
      left = 14, right = 14, top = 8, bottom = 8, RectMask {},
      ui.text "Placeholder" { text = "Type a command, or help", align = "Left", wrap = false, color = P.alpha(theme.dim, 0.7) },
      ui.text "Text" { align = "Left", wrap = false, spill = true, ui.image "Caret" { left = 0, bottom = 0, width = 2, color = P.flame, active = false } },
    },
  }
end

local window = ui.image "Console Window" {
  top = 12, width = 940, height = 600, sprite = sprites.window, active = false,
  CanvasGroup {},
  ui.row "Header" {
    left = 20, right = 16, top = 10, height = theme.touch, spacing = 8,
    DebugConsoleDragHandle { window = ref "Developer Console", mode = "Move" },
    Image { color = P.alpha(P.white, 0), raycastTarget = true },
    ui.heading "Title" { width = 120, text = "Console", fontSize = theme.headingSize },
    map(LEVELS, filter),
    ui.spacer(),
    -- Lets the game show through behind the list.
    ui.button "See Through" {
      width = 150, text = "See Through", fontSize = theme.smallSize,
      ToggleImageAction { targetImage = ref "Message List" }, onClick = call("See Through", "ToggleImageAction.ToggleImage"),
    },
    ui.button "Clear" { width = 96, text = "Clear", fontSize = theme.smallSize, onClick = call("Developer Console", "DebugConsoleUI.ClearMessageLog") },
    ui.button "Close Console" { icon = ui.icons.close },
  },
  ui.column "Body" {
    left = 18, right = 18, top = 80, bottom = 16, spacing = 6,
    ui.list "Message List" {
      flex = 1, spacing = 2,
      ui.column "Row" {
        -- As high as a finger needs, for a tap selects the row.
        fit = "height", padding = { left = 10, right = 10, top = 20, bottom = 20 }, active = false, sprite = sprites.row, blocks = true,
        LogMessageEntry {
          messageText = ref "Text", background = ref ".", debugMessageColor = theme.text, warningMessageColor = P.flame,
          errorMessageColor = theme.bad, normalBackgroundColor = P.alpha(P.white, 0.55), altBackgroundColor = P.alpha(P.white, 0.9),
          selectedBackgroundColor = P.mix(P.gold, P.white, 0.4),
        },
        ui.text "Text" { fontSize = theme.smallSize, align = "TopLeft", rich = true },
      },
    },
    -- A thin line to look at, and room round it for a finger to drag.
    ui.image "Grip" {
      height = theme.touch, color = P.alpha(P.white, 0), blocks = true,
      DebugConsoleDragHandle { window = ref "Developer Console", mode = "Resize" },
      ui.image { height = 14, sprite = sprites.inset, ui.image { width = 60, height = 4, sprite = sprites.fill, color = P.alpha(theme.accent, 0.7) } },
    },
    ui.well "Stack Trace" {
      height = 110,
      ui.text "Trace" { inset = 8, fontSize = 15, align = "TopLeft", color = theme.dim },
    },
    ui.row "Command Row" {
      height = theme.touch, spacing = 8,
      commandLine(),
      ui.button "Send Log" { width = 170, text = "Report This", fontSize = theme.smallSize, onClick = call("Developer Console", "DebugConsoleUI.SendErrorReport") },
    },
  },
}

local report = require "lib/ui/report_screens"

return object "Developer Console" {
  DebugConsoleUI {
    bugReportScreen = ref "UIBugReportScreen", mainWindow = ref "Console Window", logMessageTemplate = ref "Row",
    logMessageRoot = ref "Content", stackTraceField = ref "Trace", stackTraceLayout = ref "Stack Trace",
    commandField = ref "Command Line", sendLogButton = ref "Send Log", logMessageMask = ref "Viewport",
    messageScrollView = ref "Message List",
    minStackTraceFieldHeight = 50, maxStackTraceFieldHeight = 240, maxLogMessages = 200,
    filters = { ref "Messages", ref "Warnings", ref "Errors" },
  },
  DebugConsole { consoleWindow = ref ".", debugLevel = "High", dontDestroyOnLoad = true },
  LuaCommandParser {},
  PauseHandler {},
  -- No button opens it, so that nothing of the console lies over the HUD's own buttons.
  InputHandler { allowInReleaseBuild = true, key = "`", openConsoleButton = false, closeConsoleButton = ref "Close Console" },
  ui.canvas "Console Canvas" {
    order = 90,
    window,
  },
  report.bugReport { canvasOrder = 95 },
}
