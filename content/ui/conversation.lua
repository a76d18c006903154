-- The conversation at the foot of the screen, clear of the health bars at the top left, and the line of a bark.

local P, ui = require "lib/palette", require "lib/ui"
local theme = ui.theme

local function answer(index)
  return ui.button("Answer " .. index) {
    text = "Answer", height = theme.touch, shortcut = tostring(index), onClick = call("Conversation", "UIConversationScreen.Choose", index - 1),
  }
end

return ui.canvas {
  name = "Conversation", order = 3,
  UIConversationScreen {
    panel = ref "Line Panel", speakerName = ref "Speaker", lineText = ref "Line",
    answerButtons = { ref "Answer 1", ref "Answer 2", ref "Answer 3", ref "Answer 4" }, continueButton = ref "Continue",
    barkPanel = ref "Bark Panel", barkText = ref "Bark",
  },
  ui.panel "Line Panel" {
    bottom = 16, width = 900, height = 292,
    ui.column {
      padding = { left = 28, right = 28, top = 16, bottom = 16 }, spacing = 8,
      ui.text "Speaker" { height = 32, fontSize = 24, bold = true, color = theme.accent, wrap = false },
      ui.text "Line" { height = 70, fontSize = 22, color = theme.text },
      ui.node "Choices" {
        height = 126,
        ui.grid "Answers" { columns = 2, cell = { 0, theme.touch }, spacing = 6, answer(1), answer(2), answer(3), answer(4) },
        ui.button "Continue" {
          text = "Continue", primary = true, width = 240, height = theme.touch, shortcut = "Space",
          onClick = call("Conversation", "UIConversationScreen.Continue"),
        },
      },
    },
  },
  ui.panel "Bark Panel" {
    bottom = 150, width = 640, height = 56, active = false,
    ui.text "Bark" { inset = 10, fontSize = 22, align = "Center", color = P.parchment },
  },
}
