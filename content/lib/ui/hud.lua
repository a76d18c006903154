-- The heads-up display: bars, prompts, notifications and the ways into the other screens.

local P, F, A, ui = require "lib/palette", require "lib/figures", require "lib/animator", require "lib/ui"

local theme, icons, sprites = ui.theme, ui.icons, ui.theme.sprites
local MARGIN = theme.margin

--- Makes a button press an input action.
local function presses(action, button)
  return ui.button(with(button, { UISimulateInput {}, onClick = call(".", "Simulate", action) }))
end

local function eased(Bar) return Bar { animate = true, animationSpeed = 9 } end

local vitals = ui.node "Vitals" {
  left = MARGIN, top = 12, width = 316, height = 84,
  ui.image "Plate" { left = 42, right = -10, top = 3, bottom = 8, sprite = sprites.plate },
  ui.bar "Health" { left = 76, right = 0, top = 11, height = 24, color = theme.health, driver = eased(HealthBar) },
  ui.bar "Energy" { left = 76, right = 24, top = 38, height = 18, color = theme.energy, driver = eased(EnergyBar) },
  ui.bar "Experience" { left = 72, right = 48, top = 59, height = 11, color = theme.experience, driver = eased(XPBar) },
  ui.button "Portrait" {
    left = 0, size = 84, sprite = sprites.portrait, sound = false,
    AvatarButton { icon = ref "Class" }, onClick = call(".", "CyclePlayerClass"),
    ui.icon "Class" { inset = 9, color = P.white },
  },
}

local buffIcon = ui.image "Buff" {
  size = 40, sprite = sprites.round,
  BuffIcon { icon = ref "Icon", cooldownLayer = ref "Time Left" },
  ui.icon { inset = 5, color = P.white },
  ui.image "Time Left" {
    fillMethod = "Radial", color = P.flame,
    sprite = Sprite { figures = { F.circle { center = { 32, 32 }, radius = 29.5, stroke = 4, color = P.white } } },
  },
}

-- Under the row of menu buttons, which on a 4:3 screen reaches past the middle.
local enemyBar = ui.node "Enemy" {
  top = 96, width = 260, height = 54,
  EnemyHealthBar { healthBar = ref "Fill", enemyName = ref "Name", animate = true, animationSpeed = 12 },
  ui.image "Plate" { left = -14, right = -14, top = -3, bottom = -3, sprite = sprites.plate },
  ui.text "Name" { top = 0, height = 30, fontSize = 23, bold = true, shadow = true, wrap = false, align = "Center" },
  ui.bar { bottom = 4, height = 18, color = theme.health },
}

local breathMeter = ui.node "Breath" {
  top = 158, width = 260, height = 28, active = false,
  UIBreathMeter { breathBar = ref "Fill" },
  ui.image "Plate" { left = -10, right = -10, top = -5, bottom = -5, sprite = sprites.plate },
  ui.icon { left = 0, size = 28, sprite = icons.bubbles, color = P.ice },
  ui.bar { left = 34, right = 0, height = 16, color = P.ice },
}

local menuButtons = ui.row "Menu Buttons" {
  right = MARGIN, top = 14, height = theme.touch, fit = "width",
  map({
    { "Inventory", icons.bag }, { "SkillWindow", icons.book, "Skills" }, { "StatsWindow", icons.hero, "Stats" },
    { "QuestLog", icons.scroll, "Quests" },
    { "WorldMap", icons.map, "Map" }, { "GemShop", icons.gem, "Shop" },
    { "PauseMenu", icons.pause, "Pause" },
  }, function(entry)
    return presses(entry[1], {
      name = entry[3] or entry[1], icon = entry[2], sprite = sprites.round, ui.key { bottom = -12, action = entry[1] },
    })
  end),
}

local function popIn()
  local function scaling(keys) return AnimationClip { length = keys[#keys][1], tracks = { { path = "", property = "scale", keys = keys } } } end
  return Animator { unscaledTime = true, controller = AnimatorController { layers = { A.layer "Base" {
    A.state "Waiting" { clip = with(scaling { { 0, 1, 1, 1 }, { 0.8, 1.04, 1.04, 1 }, { 1.6, 1, 1, 1 } }, { loop = true }) },
    A.state "Entering" { clip = scaling { { 0, 0, 0, 1 }, { 0.2, 1.2, 1.2, 1 }, { 0.4, 1, 1, 1 } } },
    A.go("Waiting", "Entering", "EnterScreen", { blend = 0 }),
    A.go("Entering", "Waiting", nil, { exit = 1, blend = 0 }),
  } } } }
end

-- Under the bars, where the experience fills, and clear of the quest tracker and the on-screen controls.
local levelUp = presses("StatsWindow", {
  name = "Level Up", anchor = { 0, 1 }, x = MARGIN + 90, y = -176, width = 180, primary = true, active = false,
  popIn(),
  ui.row {
    align = "Center",
    ui.icon { size = 28, sprite = icons.star, color = P.flame },
    ui.text { text = "Level up!", fontSize = 24, bold = true, wrap = false },
    ui.key { action = "StatsWindow" },
  },
})

--- A box as wide as its text, up to what the narrowest screen holds between the thumbs.
local function banner(spec)
  return ui.row(with({ sprite = sprites.panel, fit = "both", maxWidth = 560, padding = { left = 24, right = 24, top = 9, bottom = 9 } }, spec))
end

local notification = ui.node "Notifications" {
  top = 194, height = 60,
  NotificationPopup {
    root = ref "Notification", popup = ref "Notification", text = ref "Message",
    showTime = 2.4, scaleUpTime = { 0.16, 0.08 }, scaleDownTime = { 0.2, 0.12 },
  },
  banner { name = "Notification", active = false, ui.text "Message" { fontSize = 23, bold = true, align = "Center", color = P.flame } },
}

local tip = banner { name = "Tip", top = 262, maxWidth = 480, active = false, ui.text "Message" { align = "Center" } }

--- The message comes first, as the HUD writes into a prompt's first text.
local function prompt(action, text)
  return ui.row(action) {
    sprite = sprites.panel, blocks = true, height = theme.touch, spacing = 12, padding = { left = 20, right = 20 }, active = false,
    UISimulateInput {}, Button { onClick = call(".", "Simulate", action) },
    ui.text "Message" { text = text, fontSize = 24, bold = true, wrap = false },
    ui.key { action = action },
  }
end

-- To the right of the hero, who stands just left of the middle, and on a 4:3 touch screen clear of the small buttons
-- even with the longest prompt, "Search(Empty)".
local prompts = ui.column "Prompts" {
  pivot = { 0, 0 }, x = 36, y = -40, width = 400, fit = "height", stretch = false, align = "BottomLeft",
  prompt("Climb", "Climb"),
  prompt("Interact", "Use"),
}

-- The tracked quest, under the menu buttons at the top right.
local questTracker = ui.column "Quest Tracker" {
  right = MARGIN, top = 90, width = 300, fit = "height", spacing = 4, padding = 12, sprite = sprites.plate,
  UIQuestTracker { questTitle = ref "Quest Title", activeEntryDescription = ref "Quest Entries" },
  ui.text "Quest Title" { height = 26, fontSize = 20, bold = true, color = theme.accent, wrap = false },
  ui.text "Quest Entries" { height = 48, fontSize = 17, rich = true },
}

local SLOT = 58

local function keySlot(action, content)
  return ui.panel(action) { size = SLOT, content, ui.key { bottom = -10, action = action } }
end

--- The buttons of the touch layout serve as read-outs here; the potions' also answer to their keys.
local function readout(spec)
  return ui.node(with({ name = "Readout", Button { normalTint = P.white }, ui.icon { inset = 4, color = P.white } }, spec))
end

local function skillSlot(slot)
  return keySlot("Skill_" .. slot, readout {
    SkillButton { slotID = slot, image = ref "Icon", button = ref "." },
    ui.cooldown(slot),
  })
end

local function potionSlot(slot)
  return keySlot("QuickItem_" .. slot, readout {
    PotionButton { primary = slot == 0, image = ref "Icon", button = ref "." },
    ui.text "Count" { right = 5, top = 2, width = 40, height = 22, fontSize = 17, bold = true, shadow = true, align = "Right", PotionCountLabel { primary = slot == 0 } },
  })
end

local function classBadge(class)
  return keySlot("Class_" .. class, {
    ClassBadge { playerClass = class, icon = ref "Icon", health = ref "Fill", selectedOverlay = ref "Selection" },
    ui.icon { inset = 6, color = P.white },
    ui.selection { active = true },
    ui.bar { left = 2, right = 2, top = -12, height = 10, color = theme.health },
  })
end

local keyboardBar = ui.keysOnly {
  ui.row "Classes" { left = MARGIN, bottom = 24, fit = "both", spacing = 6, map({ "Warrior", "Ranger", "Mage" }, classBadge) },
  ui.row "Actions" {
    bottom = 24, fit = "both", spacing = 6,
    map({ 0, 1, 2, 3 }, skillSlot), ui.node { width = 10 }, map({ 0, 1 }, potionSlot),
  },
  require "lib/ui/key_hints",
}

return ui.screen "UIInterface" {
  scrim = false,
  state = UIInterface {
    breathMeter = ref "Breath", notificationPopup = ref "Notifications",
    buffIconPrefab = buffIcon, buffIconRoot = ref "Buffs", maxBuffIcons = 7,
    interactPrompt = ref "Prompts/Interact", climbPrompt = ref "Prompts/Climb", tip = ref "Tip",
    levelUpPrompt = ref "Level Up", levelUpSoundGroup = "level_up",
  },
  ui.icon "Reticle" { size = 40, sprite = icons.reticle, color = P.alpha(P.white, 0.85), AimReticle {} },
  ui.touchOnly { require "lib/ui/touch_controls" },
  keyboardBar,
  vitals,
  ui.row "Buffs" { left = MARGIN + 4, top = 102, height = 40, fit = "width", spacing = 4, active = false },
  enemyBar, breathMeter, menuButtons, questTracker, levelUp, prompts, tip, notification,
}
