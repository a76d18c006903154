-- What a drawn frame costs the rasteriser at 960x540, in the valley, the village, the barrow and the highlands: each
-- place seen all round, in eight views. The work is that of all the process's threads while one frame is drawn, from
-- the driver's having done all it was asked before to its having done the frame. Each group's worst view is printed;
-- `VERBOSE=1` prints every view.

-- The worst view's work before the shadows were looked up only where they show, the scenery's faces sorted by the sun
-- and the far scenery made coarser, measured on the project's machine in the same way.
local WORK_BEFORE = 130

local SCENES = {
  { name = "the valley", scene = "Level_Rerod_Map", at = { { 21, -44 }, { -90, 47 }, { 28, 66 } } },
  { name = "the village", scene = "Level_Rerod_Map", at = { { -22, -98 }, { -20, -62 }, { 26, -44 }, { -40, -10 } } },
  { name = "the barrow", scene = "Level_Barrow", at = { { 28, -15 }, { 28, -36 }, { 56, -28 }, { 24, -62 } } },
  -- The streamed world, in true positions: below the pass, at the ford and in the Greywood, and at the bends of the
  -- roads between the places.
  {
    name = "the wider world", scene = "Level_Highlands", world = true,
    at = { { -30, 60 }, { 108, 524 }, { -292, 1094 }, { 210, 780 }, { -10, 1100 }, { 390, 1250 }, { -470, 1330 },
      { 300, 1700 }, { 560, 1740 } },
  },
  -- The places, each at its travel point and in its middle.
  { name = "the town (Aldmere)", scene = "Level_Highlands", world = true, at = { { 248, 1004 }, { 260, 1020 }, { 275, 1040 } } },
  -- The fort's band comes out as the hero nears, and the views are taken once it has set on him.
  { name = "the fort battle", scene = "Level_Highlands", world = true, fight = true, at = { { -652, 1504 }, { -640, 1520 } } },
  { name = "the hunting grounds", scene = "Level_Highlands", world = true, at = { { 458, 1464 }, { 470, 1480 } } },
  { name = "the beast's lair", scene = "Level_Highlands", world = true, fight = true, at = { { 148, 1864 }, { 160, 1880 } } },
  -- The dragon wakes as the hero comes near.
  { name = "the dragon fight", scene = "Level_Highlands", world = true, fight = true, at = { { 608, 1984 }, { 620, 2000 } } },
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

--- Waits for whoever lives at the place to set on the hero, or for a few seconds where nobody does.
local function await_fight()
  local since = now()
  while not hero().in_combat and now() - since < 8 do wait(0.25) end
  wait(2)
end

window_size(960, 540)
new_game()
keep_alive(true)
local worst = { work_ms = 0, draw_calls = 0, triangles = 0 }
local views = 0
for _, group in ipairs(SCENES) do
  if scene() ~= group.scene then
    load_scene(group.scene)
    wait_until(function() return hero() and hero().controllable end, 30, group.name)
    wait(1)
  end
  local here = { work_ms = 0, draw_calls = 0, triangles = 0 }
  for _, place in ipairs(group.at) do
    if group.world then go(place[1], place[2]) else teleport(place[1], place[2]); wait(1) end
    if group.fight then await_fight() end
    -- A drawn frame makes ready at most one far terrain, so the ground all round is made ready first.
    for _ = 1, group.world and 30 or 2 do draw_stats() end
    for view = 1, VIEWS do
      look(360 / VIEWS)
      local frame = cheapest_frame()
      if os.getenv "VERBOSE" then
        print(("%s at %d, %d, view %d: %.1f ms of work, %.1f ms, %d draw calls, %d triangles"):format(group.name,
          place[1], place[2], view, frame.work_ms, frame.wall_ms, frame.draw_calls, frame.triangles))
      end
      for _, each in ipairs { here, worst } do
        each.work_ms = math.max(each.work_ms, frame.work_ms)
        each.draw_calls = math.max(each.draw_calls, frame.draw_calls)
        each.triangles = math.max(each.triangles, frame.triangles)
      end
      views = views + 1
    end
  end
  print(("%s, the worst of %d views: %.1f ms of work, %d draw calls, %d triangles"):format(group.name,
    #group.at * VIEWS, here.work_ms, here.draw_calls, here.triangles))
end
report(("a drawn frame at 960x540, the worst of %d views: rasteriser work"):format(views), worst.work_ms, WORK_BEFORE / 2,
  "ms")
report("the same before", WORK_BEFORE, nil, "ms")
report("the same: now over before", worst.work_ms / WORK_BEFORE, 0.5)
report("the same: draw calls", worst.draw_calls, 150)
report("the same: triangles", worst.triangles, 80000)
