-- Among the valley's trees the camera may stand in a crown or a trunk, but what is near the lens is cleared away,
-- and a trunk behind the hero never makes the camera jump in. By the lake, the pier's deck never holds it.
-- run: --fps 30
local TREES = { "Pine", "Oak", "Birch" }

load_scene "Level_Rerod_Map"
wait_until(function() return hero() and hero().controllable end, 10, "the hero")
keep_alive(true)
for _, agent in ipairs(agents()) do destroy(agent.id) end

local function assert_seen_clear(where)
  local lens = lens_in_scenery(2, TREES)
  for _, mesh in ipairs(lens.meshes) do
    assert(mesh.fades, ("the lens is in a %s that stays drawn %s"):format(mesh.name, where))
  end
  assert(lens.cover < 0.25, ("%.0f%% of the view is leaves within 2 m %s"):format(lens.cover * 100, where))
end

hold "ZoomOut"
wait(2)
release "ZoomOut"

-- Where a crown or a trunk took the lens in most views around them: zoomed out, looking down through the crowns.
for _, place in ipairs { { -85, 77, 1 }, { -59, 67, 17 }, { -83, 31, 97 }, { -56, 98, 257 } } do
  teleport(place[1] + math.sin(place[3] * 2.4) * 2.2, place[2] + math.cos(place[3] * 2.4) * 2.2)
  for _, down in ipairs { -4, 25, 30 } do
    look(0, down)
    for _ = 1, 12 do
      look(30)
      assert_seen_clear(("at %g, %g, pitch %.0f"):format(place[1], place[2], view().pitch))
    end
  end
  look(0, -51)
end

-- Through the wood past an oak's trunk, with the camera as far out as it goes.
teleport(-72, 77)
face(-90, 77)
local last = view().distance
move(0, 1)
for _ = 1, 4 * FPS do
  wait_frames(1)
  assert(view().distance > last - 0.05, ("the camera jumps in from %.1f to %.1f m at %.1f, %.1f"):format(last, view().distance, hero().x, hero().z))
  last = view().distance
  assert_seen_clear "in the wood"
end
move()

-- A swimmer under the pier's deck has no room above the water behind the head: the camera keeps out of the boards
-- however it turns, and backs out again as soon as the hero swims clear of them.
teleport(22, -50)
wait_until(function() return hero().state == "Swimming" end, 6, "the hero swimming")
teleport(22, -44, hero().y)
wait(1)
for step = 1, 3 * FPS do
  if step == 2 * FPS then move(0, 1) elseif step % 5 == 0 then look(9) end
  wait_frames(1)
  assert(view().clear, ("the camera is in the pier at %.1f, %.1f, facing %.0f"):format(hero().x, hero().z, view().yaw))
end
wait_until(function() return view().distance > 4.5 end, 3, "the camera backing out from under the pier")
move()
