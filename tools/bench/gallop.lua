-- A gallop across the highlands, there and back and again, some 10 km, with the tiles loading and going all the way
-- and the origin shifting. Nothing is drawn on the way, so the rasteriser's memory is not counted; then one more lap
-- draws a frame every second.

local ROUTE = {
  { 40, 300 }, { 120, 540 }, { 210, 780 }, { 260, 1020 }, { 390, 1250 }, { 470, 1480 }, { 300, 1700 }, { 160, 1880 },
  { 60, 2300 }, { 0, 2650 },
}

new_game()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
wait(1)
-- The ride measures the world, not a fight: the beasts by the road are taken away as they come, and nothing may end
-- the hero's ride.
keep_alive(true)
ride_off()

local ridden, last, tiles = 0, truly(hero()), #objects "SceneSplitManager"
local first_load, drawn, next_draw = nil, {}, nil
local function on_the_way()
  for _, beast in ipairs(creatures()) do destroy(beast.id) end
  local here = truly(hero())
  ridden = ridden + distance_between(last, here)
  last = here
  -- The frames up to the one on which the first tile of the ride arrives.
  if not first_load and #objects "SceneSplitManager" ~= tiles then first_load = frame_stats().sim_ms_max end
  if next_draw and now() >= next_draw then
    next_draw = now() + 1
    local start = work_ms()
    draw_stats()
    drawn[#drawn + 1] = work_ms() - start
  end
end

local function lap()
  for _, place in ipairs(ROUTE) do ride_to(place[1], place[2], on_the_way) end
  for i = #ROUTE - 1, 1, -1 do ride_to(ROUTE[i][1], ROUTE[i][2], on_the_way) end
  ride_to(-10, 80, on_the_way)
end

frame_stats()
lap()
local first_lap = frame_stats()
while ridden < 10000 do lap() end
local later_laps = frame_stats()
-- The first picture makes at once all that the undrawn laps left for the GPU, as the game does behind a loading screen
-- and never again while it draws every frame; it is not one of the ride's.
draw_stats()
next_draw = now()
lap()
table.sort(drawn)

report("gallop across the highlands: km ridden", ridden / 1000, nil)
report("the same: simulation per frame, the worst", math.max(first_lap.sim_ms_max, later_laps.sim_ms_max), 8, "ms")
report("the same: the frame on which the first tile arrives", first_load, 4, "ms")
report("the same: memory, the rasteriser's aside", later_laps.rss_mb, 200, "MB")
report("the same: gained after the first lap", later_laps.rss_mb - first_lap.rss_mb, 2, "MB")
report("the same, drawn: the slowest drawn frame over the median", drawn[#drawn] / drawn[math.ceil(#drawn / 2)], 2)
