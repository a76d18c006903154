-- The horse is summoned, comes, is mounted from either side, walks, trots, gallops, jumps, swims and is left.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144
-- run: --fps 60 --touch
-- run: --fps 15 --touch
-- run: --fps 144 --touch
local arena = require "support/arena"
local await, between = arena.await, arena.between

local function await_horse(state, seconds)
  wait_until(function() return horse() and horse().state == state end, seconds or 3, "the horse's state " .. state)
end

--- Whether the player is offered a way to call the horse: the hint of the key, or its button on the touch screen.
local function offers_horse()
  if TOUCH then return has_button "SummonHorse" end
  return shows "Call horse"
end

--- The point so far to the horse's right.
local function beside(metres)
  local yaw = math.rad(horse().yaw)
  return horse().x + metres * math.cos(yaw), horse().z - metres * math.sin(yaw)
end

local function mount(side)
  local sign = side == "Left" and -1 or 1
  teleport(beside(4 * sign))
  walk_to(beside(1.5 * sign))
  assert(shows "Mount" and horse().side == side)
  local lens = view()
  button_down "Interact"
  wait_frames(1)
  button_up "Interact"
  wait_until(function()
    between(0, distance_between(lens, view()) * FPS, 8, "the camera's speed while mounting")
    lens = view()
    return horse().state == "Exploration"
  end, 3, "the hero to take the reins")
  assert(hero().state == "HorseRiding" and horse().rider_offset < 0.01, "the hero sits in the saddle")
  assert(not offers_horse(), "nothing calls a horse to a rider")
  assert(arena.weapon_prompts() == 0, "a rider is offered weapons that stay put away")
end

--- Rides on for a while, with the camera clear of the scenery all along; `steady`, also at one distance from the horse.
local function ride(seconds, steady)
  local gap
  for _ = 1, math.ceil(seconds * FPS) do
    wait_frames(1)
    local lens = view()
    assert(lens.clear, ("the camera is in the scenery at %.1f, %.1f"):format(lens.x, lens.z))
    local now = distance_between(lens, horse())
    if steady and gap then between(gap - 0.02, now, gap + 0.02, "the camera's distance from the horse") end
    gap = now
  end
end

local function dismount()
  move()
  wait(1)
  use "DismountHorse"
  await("state", "Exploration")
  wait(0.5)
  assert(hero().grounded and horse().state == "Idle" and not horse().rider_offset)
  between(0.6, distance_between(hero(), horse()), 1.2, "the distance from the horse")
  assert(arena.weapon_prompts() == 2, "the weapons are offered again on foot")
end

arena.enter()
-- The stall forbids the horse while the hero is inside it. The key is still there, and brings none.
arena.stand(-45, -45)
assert(not offers_horse(), "nothing calls a horse into the stall")
if not TOUCH then
  use "SummonHorse"
  wait(1)
  assert(not horse(), "no horse comes into the stall")
end

arena.stand(-45, -40)
arena.stand(10, -30)
assert(offers_horse(), "the horse is called outside it")
use "SummonHorse"
await_horse "FollowPlayer"
assert(horse().z < view().z, "the horse appears behind the camera")
await_horse("Idle", 8)
between(1, distance_between(hero(), horse()), 4, "the distance at which the horse stops")

mount "Right"
dismount()

-- A drawn weapon is put away first.
use "SheatheWeapon"
await("state", "Combat")
mount "Left"
assert(hero().weapon_socket:find "Holster")

local function head(yaw)
  for _ = 1, 10 * FPS do
    local turn = angle_between(horse().yaw, yaw)
    if math.abs(turn) < 8 then break end
    move(math.abs(turn) > 25 and (turn > 0 and 1 or -1) or 0, 0)
    if math.abs(turn) <= 25 then
      wait(0.6)
      if math.abs(angle_between(horse().yaw, yaw)) < 25 then break end
    end
    wait_frames(1)
  end
  move()
  wait(1)
end

head(0)
teleport(-10, -55)
move(0, 1)
for _, gait in ipairs { { "walking", 2 }, { "trotting", 5 }, { "galloping", 10 } } do
  ride(1.8, true)
  between(gait[2] * 0.9, arena.speed(horse, 0.6), gait[2] * 1.1, "the " .. gait[1] .. " speed")
  assert(horse().rider_offset < 0.01 and hero().body:find "Seated.Forward")
  if gait[2] < 10 then use "HorseSpeedToggle" end
  teleport(-15, -20)
end
button_down "JumpDodgeKick"
between(1, arena.rise(horse, 1), 1.5, "the height of the horse's jump")
button_up "JumpDodgeKick"
move()
wait(1)

-- With its back to the wall, the camera comes in before the wall, and goes out again as the horse walks off.
teleport(0, -13.6)
ride(0.5)
between(0.5, view().distance, 2, "the camera's distance with the wall behind")
move(0, 1)
ride(3)
assert(view().distance > 4.5, "the camera backs out again")
move()
wait(1)

--- The names of the lasting water effects that play at the horse: a wader's rings, a swimmer's wake.
local function ripples_at_horse()
  local names = {}
  for _, effect in ipairs(objects "PooledParticleEffect") do
    local name = effect.name:match "Water Ripple" or effect.name:match "Swim Ripple"
    if name and distance_between(effect, horse()) < 0.5 then names[#names + 1] = name end
  end
  return table.concat(names, ", ")
end

head(90)
teleport(16, -30)
move(0, 1)
wait_until(function() return ripples_at_horse() == "Water Ripple" end, 8, "the rings round a wading horse")
await_horse("Swimming", 12)
wait(1.5)
between(-1.95, horse().y, -1.85, "a swimming horse's height")
await("body", "Seated.Swim")
assert(ripples_at_horse() == "Swim Ripple", "a swimming horse leaves a wake, not " .. ripples_at_horse())
-- No key is of use in deep water, and the list of them is gone, plate and all.
if not TOUCH then assert(find_control("Key Hints"):match "not on the screen", "an empty plate of key hints is left") end
if TOUCH then assert(not can_click "Dismount") else use "DismountHorse" end
wait(1)
assert(hero().state == "HorseRiding", "nobody dismounts in deep water")

head(-90)
move(0, 1)
await_horse("Exploration", 12)
wait(0.5)

-- Left in the shallows, the hero is in the water, though it was the horse that went in.
dismount()
assert(hero().wet)

teleport(-50, 50)
wait(15)
assert(horse(), "the horse waits a while")
wait_until(function() return not horse() end, 10, "the horse to leave")
for _, effect in ipairs(objects "PooledParticleEffect") do
  assert(not effect.name:find "Ripple", "the horse has gone, but its rings play on")
end
use "SummonHorse"
await_horse "FollowPlayer"

-- No horse comes into the barrow, and the ban ends at its door.
for _, place in ipairs { { "Level_Barrow", false }, { "Sandbox_Arena", true } } do
  load_scene(place[1])
  await("controllable", true, 5)
  assert(offers_horse() == place[2], "the call for the horse in " .. place[1])
  if place[2] or not TOUCH then use "SummonHorse" end
  wait(0.5)
  assert((horse() ~= nil) == place[2], "summoning in " .. place[1])
end
