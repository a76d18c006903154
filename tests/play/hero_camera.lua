-- The camera orbits and zooms, follows without lag or jumps, and never enters walls or ground.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144
-- run: --fps 60 --touch
-- run: --fps 15 --touch
-- run: --fps 144 --touch
local arena = require "support/arena"
local between = arena.between

arena.enter()
-- Keys and mouse on a desktop; fingers, and the adapter that feeds them to the game, only with a touch screen.
local input = input()
assert(input.configuration == (TOUCH and "Mobile" or "KeyboardAndMouse"), "the game reads " .. input.configuration)
assert(input.adapter == (TOUCH == true), "the touch adapter runs")
between(-1, view().yaw, 1, "the camera's first heading")

look(40, 15)
between(39, view().yaw, 41, "the heading after looking right")
between(23, view().pitch, 25, "the pitch after looking down")
for _ = 1, 8 do look(40) end
between(-1, view().yaw, 1, "the heading after a full turn")
for _ = 1, 4 do look(0, 30) end
between(70, view().pitch, 70, "the steepest pitch")
for _ = 1, 2 do look(0, -29) end

local function settled_distance()
  wait(1)
  return view().distance
end

if TOUCH then
  click "More"
  click "Camera"
  between(7.4, settled_distance(), 7.6, "the far preset's distance")
  click "Camera"
  between(2.1, settled_distance(), 2.3, "the distance over the shoulder")
  click "Camera"
  click "Less"
else
  mouse_wheel(1)
  between(4.1, settled_distance(), 4.3, "the distance after a notch of the wheel")
  hold "ZoomOut"
  wait(0.4)
  between(4.5, view().distance, 4.85, "the distance before a held key repeats")
  between(8.9, settled_distance(), 9, "the greatest distance")
  release "ZoomOut"
end
settled_distance()

local function offset()
  local camera, body = view(), hero()
  return { x = camera.x - body.x, z = camera.z - body.z }
end

local atRest = offset()
move(1, 1)
for _ = 1, 2 * FPS do
  wait_frames(1)
  between(0, distance_between(offset(), atRest), 0.02, "the camera's lag")
end

-- All the way round, at every pitch: against the wall, in the corner of the ramparts and under the deck.
for _, place in ipairs { { 0, -14.1 }, { -59.6, -59.6 }, { -26.6, 31 }, { -30, 12 } } do
  arena.stand(place[1], place[2])
  for step = 1, 72 do
    look(15, step <= 36 and -4 or 2)
    assert(view().clear, ("the camera is in the scenery at %g, %g"):format(place[1], place[2]))
  end
end

arena.stand(0, -13)
between(0.5, settled_distance(), 2, "the distance with a wall behind")
arena.stand(0, 20)
assert(settled_distance() > 4.5, "the camera backs out again")

arena.stand(-45, -45)
between(2.1, settled_distance(), 2.3, "the distance in the stall")
arena.stand(-45, -40)
assert(settled_distance() > 4.5)

-- Under the barrow's vaults the camera stays below the beams, however steeply it looks down; and before the chief's
-- door, which opens off the hall, it has room to either side.
load_scene "Level_Barrow"
wait_until(function() return hero() and hero().controllable end, 10, "the barrow")
for _, agent in ipairs(agents()) do destroy(agent.id) end
for _, place in ipairs { { 28, -10 }, { 26, -34 }, { 24, -52 } } do
  arena.stand(place[1], place[2])
  look(0, 80)
  for _ = 1, 12 do
    look(30)
    local lens = view()
    assert(lens.y < 5.6 and lens.clear, ("the camera is in the vault's ceiling at %g, %g"):format(place[1], place[2]))
  end
end
look(0, -60)
for _, yaw in ipairs { -60, 60 } do
  arena.stand(28, -27.5, yaw)
  assert(settled_distance() > 3, "the camera is pressed against the hero at the chief's door")
end
-- A column two metres behind the hero fades rather than pulling the camera in, as a trunk does in the woods.
arena.stand(22, -29.5, 0)
assert(settled_distance() > 4.5 and view().clear, "the camera is pressed against the hero by the hall's column")
