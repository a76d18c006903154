-- The forms that send bug reports, enhancement requests and feedback to the developers.

local P, ui = require "lib/palette", require "lib/ui"
local theme = ui.theme

local SETTINGS = "data/report_form"

local M = {}

local function field(name, placeholder, fields)
  return ui.field(name)(with({ placeholder = placeholder, limit = 200 }, fields or {}))
end

local function labelled(text, control)
  return ui.labelled { text = text, labelWidth = 150, control }
end

--- The bug-report screen, on a canvas and a machine of its own so that it opens over any scene.
function M.bugReport(options)
  local screen = ui.screen "UIBugReportScreen" {
    state = UIBugReportScreen {
      formSettings = SETTINGS, stateMachine = ref "Menus", dialogBox = ref "UIDialogBox", loadingBox = ref "UILoadingDialogBox",
      feedbackTypeField = ref "Report Type", emailField = ref "Email", subjectField = ref "Subject",
      subjectFieldPlaceholder = ref "Subject/Text Area/Placeholder", contentField = ref "Description",
      contentFieldLabel = ref "Description Label", contentFieldPlaceholder = ref "Description/Text Area/Placeholder",
      screenshotToggle = ref "Attach a Screenshot", systemInfoToggle = ref "Attach a Device Report",
      onClose = call("Menus", "PopState"),
    },
    ui.window {
      title = "Report a Problem", width = 820, height = 640, onClose = call("UIBugReportScreen", "Close"),
      ui.column {
        spacing = 10,
        labelled("Kind", ui.dropdown "Report Type" { flex = 1, options = { "Bug", "Enhancement" }, value = 0 }),
        labelled("Your e-mail", field("Email", "name@example.com", { flex = 1 })),
        labelled("Subject", field("Subject", "", { flex = 1 })),
        ui.text "Description Label" { height = 30, text = "", fontSize = theme.smallSize, wrap = false },
        field("Description", "", { height = 170, multiLine = true, limit = 4000 }),
        ui.row {
          height = theme.touch, spacing = 12,
          ui.toggle { text = "Attach a Screenshot", flex = 1, on = true },
          ui.toggle { text = "Attach a Device Report", flex = 1, on = true },
        },
        ui.row {
          height = theme.touch, spacing = 12, align = "Right",
          ui.button { text = "Cancel", width = 180, onClick = call("UIBugReportScreen", "Close") },
          ui.button { text = "Send", width = 180, primary = true, onClick = call("UIBugReportScreen", "SendFeedback") },
        },
      },
    },
  }
  return ui.canvas "Menus" {
    order = options.canvasOrder,
    MenuStateMachine { states = { ref "UIBugReportScreen", ref "UIDialogBox", ref "UILoadingDialogBox" } },
    screen, ui.dialogBox(), ui.loadingBox(),
  }
end

--- The feedback form of the front end's extras.
function M.feedback()
  return ui.screen "UIFeedbackMenu" {
    state = UIFeedbackMenu {
      feedbackSettings = SETTINGS, dialogBox = ref "UIDialogBox", loadingBox = ref "UILoadingDialogBox",
      fromField = ref "From", subjectField = ref "Feedback Subject", contentField = ref "Feedback", onGoBack = ui.pop(),
    },
    ui.window {
      title = "Feedback", width = 820, height = 600, onClose = call("UIFeedbackMenu", "GoBack"), closeKey = "Escape",
      ui.column {
        spacing = 12,
        labelled("Your e-mail", field("From", "name@example.com", { flex = 1 })),
        labelled("Subject", field("Feedback Subject", "What is it about?", { flex = 1 })),
        field("Feedback", "Tell us what you think of the game...", { height = 276, multiLine = true, limit = 4000 }),
        ui.row {
          height = theme.touch, spacing = 12, align = "Right",
          ui.button { text = "Back", width = 180, onClick = call("UIFeedbackMenu", "GoBack") },
          ui.button { text = "Send Feedback", width = 220, primary = true, onClick = call("UIFeedbackMenu", "SendFeedback") },
        },
      },
    },
  }
end

return M
