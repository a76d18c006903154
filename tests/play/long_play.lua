-- A long play, twice over: scene changes, a ride and strides across the highlands with their tiles coming and going
-- and their origin shifting, a save far out that is loaded again, and a fight with the dragon to its death. The
-- second time round leaves no more components behind than the first. Under the sanitizers it is the long run that shows
-- no fault and no leak.
local world = require "support/world"

local function dragon()
  for _, agent in ipairs(agents("health", "opponent")) do
    if agent.name:find "Cinderwing" then return agent end
  end
end

local function arrive(name)
  load_scene(name)
  wait_until(function() return hero() and hero().controllable end, 30, "the hero in " .. name)
end

local shifts, last_offset = 0, nil
local function watch()
  world.clear_beasts()
  local offset = world.offset()
  if last_offset and (offset.x ~= last_offset.x or offset.z ~= last_offset.z) then shifts = shifts + 1 end
  last_offset = offset
end

--- A save far out in the world, and at once back to it.
local function save_and_load()
  wait_until(function() return hero().can_save end, 10, "a moment to save")
  local here = truly(hero())
  press "Quicksave"
  wait_frames(2)
  stride_to(here.x + 200, here.z)
  press "Quickload"
  wait_for_scene()
  wait_until(function() return hero() and hero().controllable end, 30, "the hero back from the save")
  local back = truly(hero())
  assert(distance_between(back, here) < 0.5, ("the load put the hero at %.1f, %.1f, not %.1f, %.1f"):format(back.x, back.z, here.x, here.z))
end

--- The dragon comes down beside the hero, wakes, fights him and falls.
local function slay_the_dragon()
  spawn("characters/dragon", hero().x, hero().z + 30)
  wait(0.5)
  walk_to(hero().x, hero().z + 12)
  wait_until(function() return dragon() and dragon().opponent end, 10, "the dragon to wake and fight")
  wait(8)
  local d = dragon()
  wound(d.id, d.health - 40)
  wait_until(function()
    d = dragon()
    face(d.x, d.z)
    local near = distance_between(hero(), d) < 4.5
    move(0, near and 0 or 1)
    if near then use "Attack" end
    return d.health <= 0
  end, 60, "the hero to slay the dragon")
  move()
  wait(4)
end

local function round()
  arrive "Level_Barrow"
  arrive "Level_Rerod_Map"
  arrive "Level_Highlands"
  world.clear_enemies()
  ride_off()
  ride_to(40, 300, watch)
  ride_to(120, 540, watch)
  move()
  wait(1)
  use "DismountHorse"
  wait_until(function() return hero().state ~= "HorseRiding" end, 4, "the hero on his feet")
  stride_to(260, 1020)
  stride_to(470, 1480)
  watch()
  save_and_load()
  slay_the_dragon()
  stride_to(-30, 80)
  watch()
  arrive "Level_Rerod_Map"
  return live_components(), frame_stats().rss_mb
end

new_game()
keep_alive(true)
local first, first_mb = round()
local second, second_mb = round()
print(("%d and %d components, %.1f and %.1f MB after the rounds; %d shifts"):format(first, second, first_mb, second_mb, shifts))
assert(shifts >= 4, "the origin shifted " .. shifts .. " times")
assert(second == first, ("the second round left %d components more"):format(second - first))
