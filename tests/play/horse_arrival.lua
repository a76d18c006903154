-- A called horse comes up beside the hero, clear of the camera's view of the hero, and can be mounted from anywhere
-- along its side; its call is on the screen by touch; and it comes wherever the hero stands in the open, even with no
-- room behind the camera.
-- run: --fps 60
-- run: --fps 60 --touch
local arena = require "support/arena"

local function await_horse(state, seconds)
  wait_until(function() return horse() and horse().state == state end, seconds or 3, "the horse's state " .. state)
end

--- The point at `right` metres to the horse's right and `ahead` before its middle.
local function by_horse(right, ahead)
  local h, yaw = horse(), math.rad(horse().yaw)
  return h.x + right * math.cos(yaw) + ahead * math.sin(yaw), h.z - right * math.sin(yaw) + ahead * math.cos(yaw)
end

--- How far the horse stands to the side of the line from the lens to the hero.
local function off_the_sight_line()
  local lens, body, h = view(), hero(), horse()
  local dx, dz = body.x - lens.x, body.z - lens.z
  return math.abs((h.x - lens.x) * dz - (h.z - lens.z) * dx) / math.sqrt(dx * dx + dz * dz)
end

local function call_horse()
  assert(not TOUCH or can_click "Summon Horse", "the horse's call is not on the screen")
  use "SummonHorse"
end

load_scene "Level_Rerod_Map"
wait_until(function() return hero() and hero().controllable end, 10, "the hero in the valley")
keep_alive(true)
for _, agent in ipairs(agents()) do destroy(agent.id) end
-- Far enough apart that each call brings the horse anew: on the square, in the fields, at the crossroads.
for _, place in ipairs { { -20, -66, 0 }, { -58, -82, 130 }, { -14, 20, 250 } } do
  arena.stand(place[1], place[2], place[3])
  call_horse()
  await_horse("FollowPlayer")
  await_horse("Idle", 10)
  local aside = off_the_sight_line()
  assert(aside > 1.2, ("the horse stands in the camera's line, %.1f m aside, at %g, %g"):format(aside, place[1], place[2]))
  assert(distance_between(hero(), horse()) < 3, "the horse stops out of reach")
  assert(shows "Mount", "the horse is not offered for mounting where it stopped")
end

-- Wherever a player would reach for the saddle: beside the head, the shoulder, the flank and the rump, on both sides.
for _, place in ipairs { { 1.5, 2.1 }, { 1.1, 1.2 }, { 2.1, 0 }, { 1.4, -1.9 }, { -1.5, 2.1 }, { -2.1, -0.4 }, { -1.3, -2 } } do
  teleport(by_horse(place[1], place[2]))
  wait(0.3)
  assert(shows "Mount", ("no way to mount at %g, %g from the horse"):format(place[1], place[2]))
end
use "Interact"
wait_until(function() return horse().state == "Exploration" end, 4, "the hero to take the reins")
assert(horse().rider_offset < 0.01, "the hero is not in the saddle")
use "DismountHorse"
wait(2)

-- Walking into its head, the hero stops before it.
teleport(by_horse(0, 4))
face(horse().x, horse().z)
move(0, 1)
wait(2)
move()
assert(distance_between(hero(), horse()) > 1.8, "the hero walks into the horse's head")

-- At the end of the pier, looking back to the shore, the lake lies behind the camera.
teleport(29, -44, 1.2)
face(0, -44)
wait(0.5)
call_horse()
await_horse("FollowPlayer")
await_horse("Idle", 10)
assert(distance_between(hero(), horse()) < 6, "the horse is not beside the hero on the pier")
assert(#warnings() == 0, "the game warned: " .. table.concat(warnings(), "; "))
