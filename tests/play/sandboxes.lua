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
teleport(8, 6)
wait_until(function() return shows "Take" end, 3, "the prompt of the pickup")
press "Interact"
wait_until(function() return not shows "Take" end, 3, "the pickup to be taken")
teleport(12, 6)
wait(0.5)
assert(not shows "Take", "a pickup whose condition fails offers itself")
-- The other post gives a share of the level's experience, the plant is harvested once, and the logger writes who
-- walked into it.
local level, experience = hero().level, hero().experience
teleport(0, 6)
wait_until(function() return hero().level > level or hero().experience >= experience + 10 end, 3, "the level's share")
teleport(4, 6)
wait_until(function() return shows "Harvest" end, 3, "the prompt of the plant")
press "Interact"
wait_until(function() return not shows "Harvest" end, 3, "the plant to be harvested")
teleport(4, 9)
wait(0.3)
teleport(4, 6)
wait(0.5)
assert(not shows "Harvest", "a harvested plant offers itself again")
teleport(0, -6)
wait(0.3)
tap_key "`"
wait_frames(2)
assert(shows "Collision Logger collided with", "the logger wrote nothing")
tap_key "`"
back()

open("03-Logging scripts", "Sandbox_Logging")
click "Print"
click "Click"
-- The console shows the steps of each frame in their order.
tap_key "`"
wait_frames(2)
local shown = texts()
local frame
for i, text in ipairs(shown) do
  frame = text:match "^(%d+)_Update$"
  if frame then
    assert(shown[i + 1] == frame .. "_LateUpdate" and shown[i + 2] == frame .. "_EndOfFrame",
      "the steps of a frame: " .. table.concat(shown, " / ", i, math.min(i + 2, #shown)))
    break
  end
end
assert(frame, "the console shows no frame's steps")
tap_key "`"
back()

expect_error "PersistentEnemyDeath is no longer supported"
expect_error "PersistentPlayerPosition is no longer supported."
expect_error "ResetTestOnEscape is no longer supported."
expect_error "Please use AIAudioController instead of AIAudioControllerRanged!"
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

open("07-Profiles and saves", "Sandbox_Saves")
click "A new profile's name"
type_text "Tester"
click "New profile"
wait_until(function() return shows "Tester" and shows "A new profile's name" end, 3, "the new profile, chosen")
click "Delete"
wait_until(function() return not shows "Tester" end, 3, "the profile to go")
click "Reset"
back()

open("08-Simulated touch input", "Sandbox_Input")
wait_until(function() return hero() and hero().controllable end, 30, "the hero")
back()

-- The rest only have to open and let Escape bring the list back.
local others = {
  "09-Root motion", "10-Arena", "11-Combat", "12-Controls and widgets", "13-Doors, gates and portals", "14-Item icons",
  "15-Items", "16-Motion", "17-Wardrobe", "18-Workshop", "19-Click to move", "20-Half resolution",
  "21-Archery", "22-Dragon",
}
-- The list is taller than the screen: wheel down over it until the button shows.
local function shown(label)
  for _, button in ipairs(gui_buttons()) do
    if button.label == label then return true end
  end
end

for _, label in ipairs(others) do
  if label == "15-Items" then
    -- Its shelf of old loot scripts says that each is deprecated.
    expect_error "LootGold script has been deprecated"
    expect_error "LootItem script has been deprecated"
    expect_error "LootQuestItem script has been deprecated"
  end
  wait_for_scene()
  mouse_to(0.5, 0.5)
  for _ = 1, 20 do
    if shown(label) then break end
    mouse_wheel(-1)
    wait_frames(2)
  end
  gui_click(label)
  wait_for_scene()
  wait(0.3)
  assert(scene() ~= "test_select_screen", label .. " did not open")
  if label == "09-Root motion" then
    -- The walkers' own scripts carry them forward by their clips' steps.
    wait_until(function()
      return objects("HumanoidRootMotionTest")[1].z > 0.5 and objects("WaterPlatformClimbTest")[1].z > 0.5
    end, 5, "the walkers to walk")
    -- One reaches for the lantern with his right hand, as far as his arm goes.
    local hand, lantern = place_of("Reacher", "RightHand"), place_of "Lantern"
    assert(distance_between(hand, lantern) < 0.1, "the right hand is " .. distance_between(hand, lantern) .. " m from the lantern")
    -- The recorder stops the wolf on a frame of the last 500, and steps through them.
    local wolf = objects("WaterPlatformClimbTest")[1]
    gui_click "Pause"
    wait_frames(2)
    local held = objects("WaterPlatformClimbTest")[1]
    wait(0.3)
    assert(objects("WaterPlatformClimbTest")[1].z == held.z and held.z >= wolf.z, "the wolf walked on in the recording")
    local jaw = place_of("Climbing Wolf", "Head")
    gui_click "Next"
    wait_frames(2)
    local head = place_of("Climbing Wolf", "Head")
    assert(head.x ~= jaw.x or head.y ~= jaw.y or head.z ~= jaw.z, "Next showed the same frame")
    gui_click "Play"
    wait(0.3)
    assert(objects("WaterPlatformClimbTest")[1].z > held.z, "the wolf did not walk on after Play")
  end
  if label == "19-Click to move" then
    -- Held on the lawn to the right of the middle, the button sends the wolf there.
    mouse_to(0.7, 0.4)
    key_down "Mouse Left"
    wait(0.2)
    key_up "Mouse Left"
    wait_until(function() return objects("AIRig")[1].x > 1.5 end, 5, "the wolf to walk to the marker")
  end
  if label == "21-Archery" then
    -- The archer looses arrow after arrow at the straw.
    wait_until(function()
      for _, arrow in ipairs(objects "PooledProjectile") do
        if arrow.z > 8 then return true end
      end
    end, 8, "an arrow in flight")
  end
  back()
end
