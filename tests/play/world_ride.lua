-- On horseback from the High Pass across the highlands and back, by keys: tiles load and go around the hero, none is
-- ever missing under him, the origin shifts several times, and the hero, his horse and a dropped bag stay where they
-- belong. A save made far out in the world comes back as it was after a restart.
local world = require "support/world"

-- The roads' turns, in true positions, as lib/world/places has them.
local OUT = { { 40, 300 }, { 120, 560 }, { 200, 860 }, { 260, 1180 }, { 420, 1500 }, { 520, 1900 }, { 700, 2250 } }

--- Where the hero truly is: his shifted place less the world's offset.
local function truly(thing)
  local offset = world_offset()
  return { x = thing.x - offset.x, y = thing.y, z = thing.z - offset.z }
end

local shifts, last_offset = 0, nil
local function watch()
  local offset = world_offset()
  if last_offset and (offset.x ~= last_offset.x or offset.z ~= last_offset.z) then shifts = shifts + 1 end
  last_offset = offset
  assert(#objects "SceneSplitManager" >= 4, "tiles around the hero")
  assert(hero().y > -2 and hero().y < 200, "the hero is on the ground: " .. hero().y)
  -- Within a tile of the last shift's tile, at most two tile widths from its corner, and a gallop of a tenth of a
  -- second between two checks.
  assert(math.abs(hero().x) <= 1002 and math.abs(hero().z) <= 1002, ("coordinates stay small: %.0f, %.0f, offset %.0f, %.0f"):format(hero().x, hero().z, offset.x, offset.z))
end

if STAGE == "far out" then
  continue_game()
  wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
  wait(1)
  assert(scene() == "Level_Highlands")
  local here, saved = truly(hero()), { x = tonumber(recall "x"), z = tonumber(recall "z") }
  assert(distance_between(here, saved) < 0.5, ("back at %.1f, %.1f, not %.1f, %.1f"):format(here.x, here.z, saved.x, saved.z))
  assert(world_offset().z == tonumber(recall "offset"), "the origin is where it was")
  assert(#objects "SceneSplitManager" >= 4)
  return
end

new_game()
world.clear_enemies()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
wait(1)
watch()

-- A bag dropped at the pass stays there however far the hero rides.
press "Inventory"
drag("Slot 1", "Drop")
if can_click "Yes" then click "Yes" end
click "Close"
local bag = truly(assert(objects("LootBag")[1], "the bag"))

use "SummonHorse"
wait_until(function() return horse() and horse().state == "Idle" end, 15, "the horse")
local yaw = math.rad(horse().yaw)
teleport(horse().x + 1.4 * math.cos(yaw), horse().z - 1.4 * math.sin(yaw))
wait(0.3)
use "Interact"
wait_until(function() return hero().state == "HorseRiding" and horse().state == "Exploration" end, 4, "the hero in the saddle")

--- Rides to a true place, turning by the keys, at a gallop.
local function ride_to(place)
  for _ = 1, 120 * FPS do
    local from = truly(horse())
    if distance_between(from, { x = place[1], z = place[2] }) < 12 then return end
    local turn = angle_between(horse().yaw, heading(from, { x = place[1], z = place[2] }))
    move(math.abs(turn) > 6 and (turn > 0 and 1 or -1) or 0, 1)
    wait_frames(3)
    watch()
    assert(distance_between(hero(), horse()) < 1.5, "the hero stays in the saddle")
  end
  error(("the horse did not reach %d, %d"):format(place[1], place[2]))
end

move(0, 1)
use "HorseSpeedToggle"
use "HorseSpeedToggle"
for _, place in ipairs(OUT) do ride_to(place) end
assert(shifts >= 2, "the origin shifted on the way out: " .. shifts)

-- Far out: a save, which the next stage loads in a new process.
move()
wait(1)
use "DismountHorse"
wait_until(function() return hero().state ~= "HorseRiding" end, 4, "the hero on his feet")
wait(1)
wait_until(function() return hero().can_save end, 5, "a moment to save")
press "Quicksave"
local here = truly(hero())
remember("x", tostring(here.x))
remember("z", tostring(here.z))
remember("offset", tostring(world_offset().z))
wait_frames(2)

teleport(horse().x + 1.4 * math.cos(math.rad(horse().yaw)), horse().z - 1.4 * math.sin(math.rad(horse().yaw)))
wait(0.3)
use "Interact"
wait_until(function() return hero().state == "HorseRiding" and horse().state == "Exploration" end, 4, "the hero in the saddle")
move(0, 1)
for i = #OUT - 1, 1, -1 do ride_to(OUT[i]) end
ride_to { -10, 80 }
assert(shifts >= 4, "the origin shifted on the way back too: " .. shifts)
local found = truly(assert(objects("LootBag")[1], "the bag is still there"))
assert(distance_between(found, bag) < 0.05, ("the bag is at %.2f, %.2f, not %.2f, %.2f"):format(found.x, found.z, bag.x, bag.z))

run_again "far out"
