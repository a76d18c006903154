-- Waystones open to travel when the hero reaches them, and the map takes him to each of them by touch or by mouse:
-- within the valley, from the barrow's own map out to the valley, and never from the bandits' camp or in a fight.
-- run:
-- run: --touch
local world = require "support/world"

--- Zoomed out, the whole valley is in view.
local function overview()
  for _ = 1, 3 do click "Zoom Out" end
end

local function refused(point, message)
  click(point)
  wait_until(function() return shows(message) end, 1, message)
  click "OK"
  wait_frames(2)
  assert(shows "Choose a waystone", "a refusal leaves the map open")
end

new_game()
world.open_map()
assert(not shows "Waystone" and shows "World Map", "no waystone is open before the hero has been to one")
world.close_map()

for _, stone in ipairs { { "Village Waystone", -16, -88 }, { "Crossroads Waystone", -19, 26 } } do
  teleport(stone[2] + 2, stone[3] + 2)
  wait(0.5)
end
world.open_map()
overview()
assert(shows "Village Waystone" and shows "Crossroads Waystone" and not shows "Barrow Waystone", "the two that were reached are open")

-- Declining changes nothing; accepting takes the hero to the waystone's road, in a scene loaded afresh.
click "Village Waystone"
wait_until(function() return shows "Are you sure" end, 1, "the question")
click "No"
wait_frames(2)
assert(scene() == "Level_Rerod_Map" and distance_between(hero(), { x = -19, z = 26 }) < 5, "a declined journey stays home")
world.travel_to("Village Waystone", "Level_Rerod_Map")
assert(distance_between(hero(), { x = -16, z = -88 }) < 12, "the hero arrives by the village's waystone")

-- The camp forbids travel while the hero is in it, and a fight forbids it anywhere.
world.clear_enemies()
teleport(36, 82)
wait(0.5)
world.clear_enemies()
world.open_map()
refused("Crossroads Waystone", "You can't fast travel from this location!")
world.close_map()
teleport(-20, -20)
wait(0.5)
keep_alive(true)
spawn("Characters/Bandit", hero().x + 3, hero().z)
wait_until(function() return hero().in_combat end, 5, "a fight")
world.open_map()
refused("Crossroads Waystone", "You can't fast travel during combat!")
world.close_map()
world.clear_enemies()

-- The barrow has its own map, which opens first; the other one leads back out.
world.approach(world.find("Portal", "Barrow Portal"), 0, -1.3, "Use")
use "Interact"
wait_for_scene()
wait_until(function() return scene() == "Level_Barrow" and hero().controllable end, 10, "the barrow")
world.clear_enemies()
world.open_map()
assert(shows "Local Map" and shows "Barrow Entrance" and not shows "Village Waystone", "the barrow's map opens first")
if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. "barrow_map.png") end
click "Other Map"
wait_frames(2)
assert(shows "World Map" and shows "Crossroads Waystone" and not shows "Barrow Entrance", "the world's map lists the valley")
world.travel_to("Crossroads Waystone", "Level_Rerod_Map")
assert(distance_between(hero(), { x = -19, z = 26 }) < 10, "the hero arrives at the crossroads")

-- What is open stays open in a save.
if not TOUCH then
  world.clear_enemies()
  press "Quicksave"
  wait(1)
  press "Quickload"
  wait_for_scene()
  wait_until(function() return hero() and hero().controllable end, 10, "the loaded game")
end
world.open_map()
overview()
assert(shows "Village Waystone" and shows "Crossroads Waystone", "the loaded game keeps its open waystones")
assert_tidy()
world.close_map()
assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
