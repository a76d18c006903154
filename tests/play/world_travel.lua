-- Fast travel joins the highlands to the valley: the pass stands on the valley's map, the places of the highlands open
-- on their own map as the hero reaches them, and that map keeps the hero where he truly is while the origin shifts.
local world = require "support/world"

--- Takes the hero to a true place of the highlands in short hops, letting the tiles ahead load.
local function go_to(x, z)
  local from = truly(hero())
  local hops = math.max(1, math.ceil(distance_between(from, { x = x, z = z }) / 300))
  for hop = 1, hops do
    local offset = world_offset() or { x = 0, z = 0 }
    teleport(from.x + (x - from.x) * hop / hops + offset.x, from.z + (z - from.z) * hop / hops + offset.z)
    wait(1.5)
  end
end

new_game()
world.clear_enemies()
teleport(-14, -86)
wait(0.5)
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
world.clear_enemies()

-- The Ford's point opens when he gets there; the Greywood's, not yet reached, stays shut.
go_to(108, 524)
world.open_map()
assert(shows "Local Map" and shows "Ford" and not shows "Greywood", "the highlands' map lists what was reached")
if os.getenv "SHOTS" then screenshot(os.getenv "SHOTS" .. "highlands_map.png") end
local before, offset_before = find_control "Ford", world_offset()
world.close_map()

-- Far off and back again: the origin has shifted, and the map shows the hero where it did.
go_to(-292, 1094)
go_to(600, 1900)
go_to(108, 524)
local offset_after = world_offset()
assert(offset_after.x ~= offset_before.x or offset_after.z ~= offset_before.z, "the origin shifted")
world.open_map()
local after = find_control "Ford"
assert(type(before) == "table" and type(after) == "table", "the Ford is on the map")
assert(math.abs(before.x - after.x) < 0.005 and math.abs(before.y - after.y) < 0.005,
  ("the map moved with the origin: %.3f, %.3f then %.3f, %.3f"):format(before.x, before.y, after.x, after.y))
assert(shows "Greywood", "the Greywood opened on the way")

-- Across scenes: down to the village's waystone from the world map, and back up to the pass from the valley.
click "Other Map"
wait_frames(2)
assert(shows "World Map" and shows "High Pass", "the world map shows the pass")
for _ = 1, 3 do click "Zoom Out" end
world.travel_to("Village Waystone", "Level_Rerod_Map")
world.clear_enemies()
world.open_map()
for _ = 1, 3 do click "Zoom Out" end
world.travel_to("High Pass", "Level_Highlands")
assert(distance_between(truly(hero()), { x = -30, z = 60 }) < 12, "the hero arrives at the pass")
world.open_map()
world.travel_to("Ford", "Level_Highlands")
assert(distance_between(truly(hero()), { x = 108, z = 524 }) < 12, "the hero arrives at the Ford's point")
assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
