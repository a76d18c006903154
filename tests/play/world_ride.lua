-- On horseback from the High Pass across the highlands and back, by keys: tiles load and go around the hero, none is
-- ever missing under him, the origin shifts several times, and the hero, his horse and a dropped bag stay where they
-- belong. A save made far out in the world comes back as it was after a restart.
local world = require "support/world"

-- By the roads from the pass to the market town, the hunting grounds, up towards the dragon's lair and to the beast's
-- lair, then over the hills to the north, in true positions.
local OUT = {
  { 40, 300 }, { 120, 540 }, { 210, 780 }, { 260, 1020 }, { 390, 1250 }, { 470, 1480 }, { 555, 1730 }, { 300, 1700 },
  { 160, 1880 }, { 60, 2300 }, { 0, 2650 },
}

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

world.into_highlands()
wait(1)
watch()

-- A bag dropped at the pass stays there however far the hero rides.
press "Inventory"
drag("Slot 1", "Drop")
if can_click "Yes" then click "Yes" end
click "Close"
local bag = truly(assert(objects("LootBag")[1], "the bag"))
-- Away from the bag, whose offer to be searched would come before the horse's.
teleport(hero().x + 8, hero().z + 15)

-- On the road up to the dragon's lair a view of it takes the hero's camera and control for a moment.
local panned = false
local function riding()
  panned = panned or not hero().controllable
  world.clear_beasts()
  watch()
  assert(distance_between(hero(), horse()) < 1.5, "the hero stays in the saddle")
end

--- What the views all round cost to draw, which the near tiles and the far ring must keep within the budgets.
local function look_around()
  for _ = 1, 4 do
    look(90)
    local frame, here = draw_stats(), truly(hero())
    assert(frame.draw_calls <= 150 and frame.triangles <= 80000,
      ("%d draw calls and %d triangles at %.0f, %.0f"):format(frame.draw_calls, frame.triangles, here.x, here.z))
  end
end

ride_off()
for _, place in ipairs(OUT) do
  ride_to(place[1], place[2], riding)
  look_around()
end
assert(shifts >= 2, "the origin shifted on the way out: " .. shifts)
assert(panned and hero().controllable, "the view of the lair came and went")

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

ride_off()
for i = #OUT - 1, 1, -1 do ride_to(OUT[i][1], OUT[i][2], riding) end
ride_to(-10, 80, riding)
assert(shifts >= 4, "the origin shifted on the way back too: " .. shifts)
local found = truly(assert(objects("LootBag")[1], "the bag is still there"))
assert(distance_between(found, bag) < 0.05, ("the bag is at %.2f, %.2f, not %.2f, %.2f"):format(found.x, found.z, bag.x, bag.z))

run_again "far out"
