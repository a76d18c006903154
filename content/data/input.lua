-- Keys go by SDL's names. The first key of a button is the one that prompts show.
local buttons = {
  Attack = { "Mouse Left" }, AttackHold = { "Mouse Left" }, Block = { "Mouse Right" },
  JumpDodgeKick = { "Space" }, JumpHold = { "Space" }, Dodge = { "Left Alt" },
  SheatheWeapon = { "R" }, QuickSwapWeapons = { "X" }, Interact = { "E" },
  Skill_0 = { "1" }, Skill_1 = { "2" }, Skill_2 = { "3" }, Skill_3 = { "4" },
  QuickItem_0 = { "Q" }, QuickItem_1 = { "F" },
  CycleClass = { "Tab" }, Class_Warrior = { "F1" }, Class_Ranger = { "F2" }, Class_Mage = { "F3" },
  SummonHorse = { "H" }, DismountHorse = { "G" }, HorseSpeedToggle = { "Left Shift" },
  SwimUp = { "Space" }, Dive = { "Left Ctrl", "Left Shift" }, Climb = { "E" },
  ZoomIn = { "=", "Keypad +" }, ZoomOut = { "-", "Keypad -" },
  PauseMenu = { "Escape" }, Pause = { "Pause" }, Quicksave = { "F5" }, Quickload = { "F9" },
  Inventory = { "I" }, SkillWindow = { "K" }, StatsWindow = { "C" },
  WorldMap = { "M" }, QuestLog = { "J" }, GemShop = { "B" },
}

local axes = {
  Horizontal = { negative = { "A", "Left" }, positive = { "D", "Right" } },
  Vertical = { negative = { "S", "Down" }, positive = { "W", "Up" } },
  ["Mouse X"] = { mouse = "X", scale = 0.05 },
  ["Mouse Y"] = { mouse = "Y", scale = 0.05 },
  ["Mouse ScrollWheel"] = { mouse = "Wheel", scale = 0.1 },
}

-- The same names, written by the on-screen controls.
local function remote(actions)
  local result = {}
  for name in pairs(actions) do result[name] = {} end
  return result
end

return InputSettings {
  initial = "KeyboardAndMouse",
  configurations = {
    KeyboardAndMouse = { buttons = buttons, axes = axes },
    Mobile = { buttons = remote(buttons), axes = remote(axes) },
  },
}
