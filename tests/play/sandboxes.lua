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
