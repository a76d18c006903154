-- What the scripts that work the hero's screens share.
local screens = {}

local ACTIONS = { Inventory = "Inventory", Skills = "SkillWindow", Stats = "StatsWindow", Pause = "PauseMenu", Interact = "Interact" }

--- Presses that button of the HUD, or its key.
function screens.open(button)
  if TOUCH then click(button) else press(ACTIONS[button]) end
  wait(0.2)
end

--- Stands by the chest of that name until the HUD offers to search it.
function screens.approach(name)
  for _, chest in ipairs(objects "Chest") do
    if chest.name == name then teleport(chest.x, chest.z - 1.3) end
  end
  wait_until(function() return shows "Search" end, 2, "the prompt")
end

--- Checks the layout, and takes a picture if SHOTS gives the start of a path.
function screens.inspect(name)
  wait(0.3)
  assert_tidy()
  if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. name .. ".png") end
end

return screens
