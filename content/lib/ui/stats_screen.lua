-- Attributes to spend points on, beside the statistics that follow from them.

local P, ui = require "lib/palette", require "lib/ui"

local theme, icons, sprites = ui.theme, ui.icons, ui.theme.sprites
local SCREEN = "UIStatsScreen"

local function hint(spec) return ui.text(with({ name = "Hint", height = 22, fontSize = 17, color = theme.dim, wrap = false }, spec)) end

local attributeLine = ui.row "Attribute" {
  height = 64, sprite = sprites.row, padding = { left = 14, right = 2 }, spacing = 4, active = false,
  AttributeField {
    nameButton = ref "Name", tooltipText = ref "Hint", attributeValueText = ref "Value",
    increaseButton = ref "More", decreaseButton = ref "Less",
  },
  ui.image "Name" {
    flex = 1, color = P.alpha(P.white, 0), blocks = true, Button { normalTint = P.white },
    ui.text { top = 6, height = 28, fontSize = 23, bold = true, wrap = false },
    hint { bottom = 7 },
  },
  ui.button "Less" { icon = icons.minus, onClick = call("..", "DecreaseAttribute") },
  ui.text "Value" { width = 52, fontSize = 27, bold = true, wrap = false, align = "Center" },
  ui.button "More" { icon = icons.plus, primary = true, onClick = call("..", "IncreaseAttribute") },
}

local statLine = ui.image "Statistic" {
  height = 54, sprite = sprites.row, active = false,
  StatField { statNameText = ref "Name", statValueText = ref "Value", statTooltipText = ref "Hint" },
  ui.text "Name" { left = 12, right = 110, top = 4, height = 26, bold = true, wrap = false },
  ui.text "Value" { right = 12, width = 100, top = 4, height = 26, bold = true, wrap = false, align = "Right", color = P.flame },
  hint { left = 12, right = 12, bottom = 4 },
}

local function experience(name, align)
  return ui.text(name) { top = 6, height = 24, fontSize = 17, color = theme.dim, align = align, wrap = false }
end

local progress = ui.node "Progress" {
  width = 420, height = 52,
  experience("Reached", "Left"), experience("Needed", "Right"),
  ui.text "Level" { top = 0, height = 30, fontSize = 25, bold = true, align = "Center" },
  ui.bar "Experience" { bottom = 2, height = 15, color = theme.experience },
}

local classes = ui.row "Classes" {
  ui.button "Previous Class" { icon = icons.left, onClick = call(SCREEN, "ShowPreviousPlayerClassStats") },
  ui.classTabs { flex = 1 },
  ui.button "Next Class" { icon = icons.right, onClick = call(SCREEN, "ShowNextPlayerClassStats") },
}

local attributes = ui.column "Attributes" {
  flex = 1, spacing = 6,
  ui.row {
    flex = 1, spacing = 14, padding = { left = 4, right = 14 },
    ui.icon "Class Icon" { size = 76, color = P.white },
    ui.text { flex = 1, text = "Points to spend", fontSize = 24, wrap = false },
    ui.heading "Points" { width = 90, fontSize = 40, align = "Right" },
  },
  attributeLine,
}

local confirmation = ui.image "Confirmation" {
  color = theme.scrim, blocks = true, active = false,
  ui.popup {
    ui.message "Keep the points as you have spent them?",
    ui.answers {
      { text = "Keep", primary = true, onClick = call(SCREEN, "ConfirmState") },
      { text = "Undo", onClick = call(SCREEN, "RevertState") },
    },
  },
}

return ui.screen(SCREEN) {
  state = UIStatsScreen {
    menuStateMachine = ref "Menus", attributeData = "ui/stat_lines/attributes", statData = "ui/stat_lines/stats",
    classIcon = ref "Class Icon", level = ref "Level", attributePoints = ref "Points",
    experiencePreviousText = ref "Reached", experienceNextText = ref "Needed", experienceBar = ref "Experience/Fill",
    attributeFieldTemplate = ref "Attribute", statFieldTemplate = ref "Statistic", statsScrollRect = ref "Statistics",
    tabs = ui.classTabRefs, confirmationWindow = ref "Confirmation",
  },
  ui.window {
    title = "Character", width = 944, header = { progress, ui.node { width = 20 } }, onClose = call(SCREEN, "ShowConfirmation"),
    ui.column { spacing = 12, classes, ui.row { flex = 1, spacing = 16, attributes, ui.list "Statistics" { flex = 1, statLine } } },
  },
  confirmation,
}
