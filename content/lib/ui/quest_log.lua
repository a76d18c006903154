-- The quest log: the quests under way or done on the left, the chosen one's story, steps and reward on the right.

local P, ui, parts = require "lib/palette", require "lib/ui", require "lib/ui/item_parts"

local theme, icons, sprites = ui.theme, ui.icons, ui.theme.sprites
local SCREEN, WINDOW = "UIQuestLog", "Quest Log Window"

local header = ui.button "Quest Template" {
  height = theme.touch,
  QuestHeader { headerButton = ref ".", trackingIcon = ref "Tracked", questTitle = ref "Heading" },
  ui.text "Heading" { left = 14, right = 44, fontSize = 21, bold = true, wrap = false },
  ui.icon "Tracked" { right = 10, size = 26, sprite = icons.eye, color = theme.accent, active = false },
}

local entry = ui.row "Entry Template" {
  height = 40, spacing = 10,
  QuestEntry { checkbox = ref "Done", description = ref "Text" },
  ui.toggle "Done" { width = 44, interactable = false },
  ui.text "Text" { flex = 1, fontSize = 20, rich = true, wrap = false },
}

local function figure(name, icon, color)
  return ui.row { fit = "width", spacing = 6, ui.icon { size = 26, sprite = icon, color = color }, ui.text(name) { fit = "width", fontSize = 21, bold = true, wrap = false } }
end

local content = ui.column "Quest Content" {
  spacing = 8, padding = 14,
  ui.heading "Quest Title" { height = 40, fontSize = 30 },
  ui.text "Quest Description" { height = 76, fontSize = 19, color = theme.dim },
  ui.rule {},
  ui.column "Entries" { height = 128, spacing = 2, entry },
  ui.rule {},
  ui.row "Rewards" {
    height = 64, spacing = 18,
    ui.text { text = "Reward", fit = "width", fontSize = 21, color = theme.dim, wrap = false },
    figure("Gold Reward", icons.coin),
    figure("Experience Reward", icons.star, theme.experience),
    ui.button "Reward Item" {
      flex = 1, text = "", onClick = call(WINDOW, "OnShowRewardItemStats"),
      ui.icon "Reward Icon" { left = 8, size = 46, color = P.white, ui.text "Reward Count" { right = -4, bottom = -4, width = 40, height = 20, fontSize = 16, bold = true, shadow = true, align = "Right" } },
      ui.text "Reward Name" { left = 64, right = 8, fontSize = 19, bold = true, wrap = false },
    },
  },
  ui.row "Quest Buttons" {
    height = theme.touch, spacing = 12,
    ui.button "Track" { flex = 1, text = "Track", primary = true, onClick = call(WINDOW, "OnTrackSelectedQuest") },
    ui.button "Abandon" { flex = 1, text = "Abandon", onClick = call(WINDOW, "AbandonSelectedQuest") },
  },
}

local rewardStats = ui.column "Reward Stats" {
  spacing = 12, active = false,
  parts.details { name = "Reward Details", flex = 1, hint = "" },
  ui.button "Back" { text = "Back", height = theme.touch, onClick = call(WINDOW, "OnHideRewardItemStats") },
}

return ui.screen(SCREEN) {
  state = UIQuestLog { menuStateMachine = ref "Menus", questLogWindow = ref(WINDOW) },
  ui.window {
    title = "Quests", width = 944, onClose = call(SCREEN, "Close"), closeKey = "Escape",
    ui.node(WINDOW) {
      QuestLogWindow {
        questHeaderTemplate = ref "Quest Template", mainPanel = ref "Quest Content", emptyHint = ref "No Quests",
        title = ref "Quest Title", description = ref "Quest Description",
        goldReward = ref "Gold Reward", experienceReward = ref "Experience Reward",
        rewardItemPanel = ref "Reward Item", rewardItemIcon = ref "Reward Icon", rewardItemName = ref "Reward Name", rewardItemCount = ref "Reward Count",
        buttonPanel = ref "Quest Buttons", trackButton = ref "Track", abandonButton = ref "Abandon",
        questEntryTemplate = ref "Entry Template", rewardStatsPanel = ref "Reward Stats", rewardStats = ref "Reward Details",
      },
      ui.row {
        spacing = 16,
        ui.column {
          width = 300, spacing = 10,
          ui.row {
            height = theme.touch, spacing = 6,
            ui.button "Active" { flex = 1, text = "Active", onClick = call(WINDOW, "ShowActiveQuests") },
            ui.button "Completed" { flex = 1, text = "Completed", onClick = call(WINDOW, "ShowCompletedQuests") },
          },
          ui.list "Quest List" { flex = 1, spacing = 6, header },
        },
        ui.well {
          flex = 1,
          ui.text "No Quests" { inset = 20, text = "No quests here yet.", color = theme.dim, align = "Center", active = false },
          content, rewardStats,
        },
      },
    },
  },
}
