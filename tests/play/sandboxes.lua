-- Every sandbox scene opens from the list of them, does what its scripts say, and Escape returns to the list.
local function open(label, scene_name)
  wait_for_scene()
  assert(scene() == "test_select_screen", "not on the list but in " .. scene())
  gui_click(label)
  wait_for_scene()
  wait(0.3)
  assert(scene() == scene_name, label .. " opened " .. scene())
end

local function back()
  tap_key "Escape"
  wait_for_scene()
  wait(0.2)
  assert(scene() == "test_select_screen", "Escape led to " .. scene())
end

load_scene "test_select_screen"
wait_for_scene()
local labels = {}
for _, button in ipairs(gui_buttons()) do labels[#labels + 1] = button.label end
assert(labels[1] == "01-Training dummies" and labels[#labels] == "Quit", table.concat(labels, ", "))

open("01-Training dummies", "Sandbox_Dummies")
wait_until(function() return hero() and hero().controllable end, 30, "the hero")
local dummy = objects("TrainingDummy")[1]
assert(dummy and dummy.health == 200, "the dummy is not standing")
assert(#objects("TargetDummy") == 1)
back()

open("02-Pickups, experience and activation", "Sandbox_Triggers")
wait_until(function() return hero() and hero().controllable end, 30, "the hero")
local before = hero().experience
teleport(-4, 6)
wait_until(function() return hero().experience == before + 50 end, 3, "the fixed experience")
assert(#objects("ActivateGameObject") == 1)
back()

open("03-Logging scripts", "Sandbox_Logging")
click "Print"
back()

expect_error "PersistentEnemyDeath is no longer supported"
expect_error "PersistentPlayerPosition is no longer supported."
expect_error "ResetTestOnEscape is no longer supported."
open("04-Unsupported components", "Sandbox_Unsupported")
back()

open("05-Scene loader", "Sandbox_Scene_Loader")
tap_key "Space"
wait_for_scene()
wait(0.2)
assert(scene() == "Sandbox_Logging", "Space led to " .. scene())
back()

open("06-Respawn and selection", "Sandbox_Spawns")
wait_until(function() return hero() and hero().controllable end, 30, "the hero")
keep_alive(true)
teleport(-4, 6)
wait_until(function() return shows "Call a bandit" end, 3, "the prompt of the respawn stone")
press "Interact"
local bandit = wait_until(function() return agents()[1] end, 3, "a bandit")
assert(#objects("AIRespawnTest") == 0, "the stone stays while its bandit lives")
wound(bandit.id, 100000)
wait_until(function() return #objects("AIRespawnTest") == 1 end, 3, "the stone to come back")
teleport(4, 6)
wait_until(function() return shows "Wake the wolves" end, 3, "the prompt of the selection stone")
press "Interact"
wait_until(function() return #objects("AISelectionTest") == 0 and #agents() > 0 end, 3, "the wolves")
back()
