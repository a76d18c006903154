-- What a drawn frame costs the rasteriser at 960x540, in the valley, the village, the barrow and the highlands: each
-- place seen all round, in eight views. The work is that of all the process's threads while one frame is drawn, from
-- the driver's having done all it was asked before to its having done the frame; `VERBOSE=1` prints every view.

-- The worst view's work before the shadows were looked up only where they show, the scenery's faces sorted by the sun
-- and the far scenery made coarser, measured on the project's machine in the same way.
local WORK_BEFORE = 130

local SCENES = {
  { name = "the valley", scene = "Level_Rerod_Map", at = { { 21, -44 }, { -90, 47 }, { 28, 66 } } },
  { name = "the village", scene = "Level_Rerod_Map", at = { { -22, -98 }, { -20, -62 }, { 26, -44 }, { -40, -10 } } },
  { name = "the barrow", scene = "Level_Barrow", at = { { 28, -15 }, { 28, -36 }, { 56, -28 }, { 24, -62 } } },
  {
    name = "the highlands", scene = "Level_Highlands", world = true,
    -- Where the hero arrives: below the pass, and at the travel points of the ford, the Greywood, the market town, the
    -- fort, the hunting grounds, the beast's and the dragon's lairs, in true positions.
    at = { { -30, 60 }, { 108, 524 }, { -292, 1094 }, { 248, 1004 }, { -652, 1504 }, { 458, 1464 }, { 148, 1864 }, { 608, 1984 } },
  },
}
local VIEWS = 8

--- Goes to a true place in strides that let the tiles on the way load, then waits for the rest.
local function go(x, z)
  stride_to(x, z)
  wait(2)
end

--- The cheapest of a few frames of the same view, which other work on the machine can only make dearer.
local function cheapest_frame()
  local best
  for _ = 1, 5 do
    local frame = draw_stats()
    if not best or frame.work_ms < best.work_ms then best = frame end
  end
  return best
end

window_size(960, 540)
new_game()
keep_alive(true)
local worst = { work_ms = 0, draw_calls = 0, triangles = 0 }
for _, group in ipairs(SCENES) do
  if scene() ~= group.scene then
    load_scene(group.scene)
    wait_until(function() return hero() and hero().controllable end, 30, group.name)
    wait(1)
  end
  for _, place in ipairs(group.at) do
    if group.world then go(place[1], place[2]) else teleport(place[1], place[2]); wait(1) end
    -- A drawn frame makes ready at most one far terrain, so the ground all round is made ready first.
    for _ = 1, group.world and 30 or 2 do draw_stats() end
    for view = 1, VIEWS do
      look(360 / VIEWS)
      local frame = cheapest_frame()
      if os.getenv "VERBOSE" then
        print(("%s at %d, %d, view %d: %.1f ms of work, %.1f ms, %d draw calls, %d triangles"):format(group.name,
          place[1], place[2], view, frame.work_ms, frame.wall_ms, frame.draw_calls, frame.triangles))
      end
      worst.work_ms = math.max(worst.work_ms, frame.work_ms)
      worst.draw_calls = math.max(worst.draw_calls, frame.draw_calls)
      worst.triangles = math.max(worst.triangles, frame.triangles)
    end
  end
end
local views = 0
for _, group in ipairs(SCENES) do views = views + #group.at * VIEWS end
report(("a drawn frame at 960x540, the worst of %d views: rasteriser work"):format(views), worst.work_ms, WORK_BEFORE / 2,
  "ms")
report("the same before", WORK_BEFORE, nil, "ms")
report("the same: now over before", worst.work_ms / WORK_BEFORE, 0.5)
report("the same: draw calls", worst.draw_calls, 150)
report("the same: triangles", worst.triangles, 80000)
