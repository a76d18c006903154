-- The on-screen controls, which the HUD shows on a touch screen: the pad under the left thumb with the potions above
-- it, the actions in a fan under the right thumb, and the rest of the screen for looking around.

local P, F, ui = require "lib/palette", require "lib/figures", require "lib/ui"
local theme, icons = ui.theme, ui.icons

local CLEAR = P.alpha(P.white, 0)

--- The pad, with the arrows that lie along `x` and `y` lit.
local function padSprite(x, y)
  local figures = {
    F.circle { center = { 64, 64 }, radius = 62, color = P.alpha(P.ink, 0.35) },
    F.circle { center = { 64, 64 }, radius = 62, color = P.alpha(P.gold, 0.55), stroke = 1 },
  }
  for quarter, lit in ipairs { y > 0, x < 0, y < 0, x > 0 } do
    figures[#figures + 1] = F.polygon {
      points = { { 56, 106 }, { 64, 116 }, { 72, 106 } }, rotation = 90 * (quarter - 1),
      color = lit and P.flame or P.alpha(P.parchment, 0.6),
    }
  end
  local reach = (x ~= 0 and y ~= 0) and 12 or 17
  local knob = { 64 + x * reach, 64 + y * reach }
  figures[#figures + 1] = F.circle { center = knob, radius = 21, color = P.alpha(P.slate, 0.8), bottomColor = P.alpha(P.ink, 0.8) }
  figures[#figures + 1] = F.circle { center = knob, radius = 21, color = P.alpha(P.gold, 0.8), stroke = 1 }
  return Sprite { size = { 128, 128 }, figures = figures }
end

local pad = ui.image "Move Pad" {
  left = 36, bottom = 36, size = 220, blocks = true,
  OnScreenDPAD {
    padding = { 0.8, 0.8 }, deadZone = 0.28, sensitivity = 6, gravity = 8,
    states = {
      normal = padSprite(0, 0), up = padSprite(0, 1), down = padSprite(0, -1), left = padSprite(-1, 0), right = padSprite(1, 0),
      upLeft = padSprite(-1, 1), upRight = padSprite(1, 1), downLeft = padSprite(-1, -1), downRight = padSprite(1, -1),
    },
  },
}

--- A round button that acts as the finger comes down. `at` is its middle, from the bottom right corner.
local round = ui.builder("at size icon onPress onRelease onClick", function(own, rest)
  local size = own.size or 68
  return ui.image(with({
    size = size, right = own.at and own.at[1] - size / 2, bottom = own.at and own.at[2] - size / 2,
    sprite = theme.sprites.round, blocks = true,
    Button { onClick = own.onClick },
    own.onPress and PressTrigger { onPress = own.onPress, onRelease = own.onRelease } or false,
    own.icon and ui.icon { inset = size * 0.24, sprite = own.icon } or ui.icon { inset = size * 0.08, color = P.white },
  }, rest))
end)

local function own(message, constant) return call(".", message, constant) end

local function simulating(name, icon, action, fields)
  return round(name)(with({ icon = icon, UISimulateInput {}, onPress = own("Simulate", action) }, fields))
end

local function skill(slot)
  local angle = math.rad(160 - 30 * slot)
  return round("Skill " .. slot + 1) {
    at = { 120 - 160 * math.cos(angle), 120 + 160 * math.sin(angle) }, size = 74, onClick = own "UseSkill",
    SkillButton { slotID = slot, image = ref "Icon", button = ref "." },
    ui.cooldown(slot),
  }
end

local function potion(name, left, primary)
  return round(name) {
    left = left, bottom = 290, onClick = own "Use", PotionButton { primary = primary, image = ref "Icon" },
    ui.text "Count" {
      right = 0, bottom = 0, width = 40, height = 24, bold = true, shadow = true, align = "Right", PotionCountLabel { primary = primary },
    },
  }
end

local UPPER, LOWER = { 362, 170 }, { 370, 80 }

local closeSideBar = { call("Side Bar", "SetActive", false), call("More", "SetActive", true) }

return {
  ui.image "Look Pad" { color = CLEAR, blocks = true, TouchPad { sensitivity = { 0.08, 0.06 } } },
  pad,
  potion("Health Potion", 30, true), potion("Energy Potion", 112, false),

  round "Attack" {
    at = { 120, 120 }, size = 132, icon = icons.sword, AttackButton {},
    onPress = { own "Attack", own "StartAttack" }, onRelease = own "EndAttack",
  },
  -- With the pad held sideways or back in a fight, a jump is a dodge.
  round "Jump" { at = { 272, 76 }, size = 88, icon = icons.jump, JumpButton {}, DodgeButton {}, onPress = { own "Jump", own "Dodge" } },
  skill(0), skill(1), skill(2), skill(3),
  round "Draw Weapon" { at = { 52, 362 }, size = 62, icon = icons.sheathe, DrawWeaponButton {}, onPress = own "SheatheWeapon" },
  simulating("Swap Weapons", icons.swap, "QuickSwapWeapons", { at = { 126, 368 }, size = 62, OnFootButton {} }),
  -- In the row of the small buttons, where a player looks for it, rather than in the side bar.
  simulating("Summon Horse", icons.mount, "SummonHorse", { at = { 200, 368 }, size = 62, CallHorseButton {} }),

  round "Swim Up" { at = UPPER, size = 76, icon = icons.up, SwimUpButton {}, onPress = own "StartSwimUp", onRelease = own "StopSwimUp" },
  round "Dive" { at = LOWER, size = 76, icon = icons.down, SwimDownButton {}, onPress = own "StartSwimDown", onRelease = own "StopSwimDown" },
  round "Change Gait" { at = UPPER, size = 76, icon = icons.faster, GallopingButton {}, onPress = own "ToggleGalloping" },
  round "Dismount" { at = LOWER, size = 76, icon = icons.down, DismountButton {}, onPress = own "Dismount" },

  round "More" { at = { 52, 440 }, size = 62, icon = icons.left, MenuSidebarButton { sideBar = ref "Side Bar" }, onClick = own "OpenSideBar" },
  ui.row "Side Bar" {
    right = 15, bottom = 403, height = 74, fit = "width", padding = 6, active = false,
    Image { sprite = theme.sprites.panel, raycastTarget = true },
    MenuSidebar { onClose = closeSideBar, onForceClose = closeSideBar },
    SwipeArea { minSwipeDistance = 40, swipeRight = own "Close" },
    round "Camera" { size = 62, icon = icons.eye, CycleCameraPresetsButton { aimReticle = ref "Reticle" }, onClick = own "Cycle" },
    round "Less" { size = 62, icon = icons.right, onClick = call("Side Bar", "Close") },
  },
}
