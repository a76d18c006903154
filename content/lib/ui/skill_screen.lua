-- A carousel of a class's skills, above what the selected one does and costs.

local P, A, ui = require "lib/palette", require "lib/animator", require "lib/ui"

local theme, icons = ui.theme, ui.icons
local SCREEN = "UISkillScreen"

-- The ring needs an even number of widgets; the mask shows two on either side of the selected one.
local WIDGETS, SPACING = 6, 140

local function look(scale, alpha, glow)
  return AnimationClip { length = 0.1, loop = true, tracks = {
    { path = "", property = "scale", keys = { { 0, scale, scale, 1 } } },
    { path = "", property = "CanvasGroup.alpha", keys = { { 0, alpha } } },
    { path = "Glow", property = "CanvasGroup.alpha", keys = { { 0, glow } } },
  } }
end

local controller = AnimatorController { layers = { A.layer "Base" {
  A.state "Deselected" { clip = look(0.72, 0.6, 0) },
  A.state "Selected" { clip = look(1, 1, 1) },
  A.go("Deselected", "Selected", "Select", { blend = 0.1 }),
  A.go("Selected", "Deselected", "Deselect", { blend = 0.1 }),
} } }

local widgets, widgetRefs = {}, {}
for i = 1, WIDGETS do
  widgets[i] = ui.node("Skill " .. i) {
    size = 120, active = false,
    CanvasGroup {}, Animator { controller = controller, unscaledTime = true },
    UISkillSlot { icon = ref "Icon", selectedAnimState = "Selected", deselectedAnimState = "Deselected" },
    ui.image "Glow" { size = 190, sprite = theme.sprites.glow, color = P.alpha(P.gold, 0.55), CanvasGroup {} },
    ui.icon { color = P.white },
  }
  widgetRefs[i] = ref("Skill " .. i)
end

local carousel = ui.row "Carousel" {
  height = 164, align = "Center", spacing = 16,
  ui.button "Previous Skill" { icon = icons.left, shortcut = "Left", onClick = call(SCREEN, "SelectPreviousSkill") },
  ui.well "Skills" {
    width = 5 * SPACING, blocks = true, RectMask {},
    SwipeArea {
      axisOption = "OnlyHorizontal", minSwipeDistance = 40,
      swipeLeft = call(SCREEN, "SelectNextSkill"), swipeRight = call(SCREEN, "SelectPreviousSkill"),
    },
    widgets,
  },
  ui.button "Next Skill" { icon = icons.right, shortcut = "Right", onClick = call(SCREEN, "SelectNextSkill") },
}

local description = ui.column "Description" {
  flex = 1, spacing = 6, padding = { left = 50, right = 50 },
  ui.heading "Skill Name" { height = 40, fontSize = 32, align = "Center" },
  ui.text "Rank" { height = 26, color = theme.dim, bold = true, align = "Center" },
  ui.text "Current Rank" { fontSize = 22, align = "Center" },
  ui.text "Next Rank" { fontSize = 20, color = theme.good, align = "Center" },
  ui.text "Required Level" { fontSize = 20, color = theme.bad, align = "Center" },
}

local actions = ui.row "Actions" {
  height = theme.touch, align = "Center", spacing = 16,
  ui.row "Cost" {
    width = 120, align = "Right",
    ui.icon "Price Icon" { size = 28, sprite = icons.coin, color = P.white },
    ui.text "Price" { fontSize = 25, bold = true, wrap = false, color = P.flame },
  },
  ui.button { text = "Unlock Rank", width = 230, primary = true, onClick = call(SCREEN, "UnlockNextRank") },
  ui.button { text = "Equip", width = 230, onClick = call(SCREEN, "EquipCurrentSkill") },
  ui.button { text = "Unequip", width = 230, onClick = call(SCREEN, "UnequipCurrentSkill") },
  ui.node { width = 120 },
}

return ui.screen(SCREEN) {
  state = UISkillScreen {
    menuStateMachine = ref "Menus", dialogBox = ref "UIDialogBox", playerGold = ref "Gold",
    skillName = ref "Skill Name", skillRank = ref "Rank", currentRankStats = ref "Current Rank", nextRankStats = ref "Next Rank",
    nextRankRequiredLevel = ref "Required Level", nextRankRequiredGold = ref "Price", nextRankRequiredGoldIcon = ref "Price Icon",
    unlockRankButton = ref "Unlock Rank", equipSkillButton = ref "Equip", unequipSkillButton = ref "Unequip",
    slots = widgetRefs, tabs = ui.classTabRefs, slotSpacing = SPACING, slotScrollSpeed = 5,
  },
  ui.window {
    title = "Skills", width = 944, header = ui.purse {}, onClose = call(SCREEN, "Close"),
    ui.column { spacing = 12, ui.classTabs { width = 5 * SPACING }, carousel, description, actions },
  },
}
