-- Playing the hero with ordinary input: keys and mouse, or fingers on the on-screen controls with --touch.

local MOVE_FINGER, LOOK_FINGER, BUTTON_FINGER = 6, 7, 8

-- Of the pad's size: how far from its middle a thumb rests.
local PAD_REACH = 0.35
-- What one unit of the look axes takes: pixels of the mouse, and heights of the screen under a finger.
local MOUSE_PIXELS, FINGER_TRAVEL = { 20, 20 }, { 1 / 0.08 / 720, 1 / 0.06 / 720 }

local CONTROLS = {
  Attack = "Attack", Block = "Attack", JumpDodgeKick = "Jump", SheatheWeapon = "Draw Weapon",
  QuickSwapWeapons = "Swap Weapons", SwimUp = "Swim Up", Dive = "Dive", HorseSpeedToggle = "Change Gait",
  DismountHorse = "Dismount", SummonHorse = "Summon Horse", CycleClass = "Portrait",
  Interact = "Interact", Climb = "Climb", QuickItem_0 = "Health Potion", QuickItem_1 = "Energy Potion",
  Skill_0 = "Skill 1", Skill_1 = "Skill 2", Skill_2 = "Skill 3", Skill_3 = "Skill 4",
}

function angle_between(from, to) return (to - from + 180) % 360 - 180 end

function distance_between(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

-- The compass heading from one place to another, in degrees: 0 is +Z and 90 is +X.
function heading(from, to) return math.deg(math.atan2(to.x - from.x, to.z - from.z)) end

local moving = { x = 0, y = 0 }

-- Holds the movement keys or the pad: `x` to the right and `y` forward, each -1, 0 or 1. move() lets go.
function move(x, y)
  x, y = x or 0, y or 0
  if x == moving.x and y == moving.y then return end
  if not TOUCH then
    for _, key in ipairs { { "A", "x", -1 }, { "D", "x", 1 }, { "S", "y", -1 }, { "W", "y", 1 } } do
      local is, was = ({ x = x, y = y })[key[2]] == key[3], moving[key[2]] == key[3]
      if is ~= was then (is and key_down or key_up)(key[1]) end
    end
  elseif x == 0 and y == 0 then
    touch_up(MOVE_FINGER)
  else
    local pad = locate "Move Pad"
    local touch = moving.x == 0 and moving.y == 0 and touch_down or touch_move
    touch(MOVE_FINGER, pad.x + x * PAD_REACH * pad.width, pad.y - y * PAD_REACH * pad.height)
  end
  moving = { x = x, y = y }
end

-- Turns the camera by degrees to the right and down, in a frame or three. A finger turns 60 degrees at the most.
function look(right, down)
  local units = { right / view().sensitivity, (down or 0) / view().sensitivity }
  if not TOUCH then
    mouse_move(units[1] * MOUSE_PIXELS[1], units[2] * MOUSE_PIXELS[2])
    return wait_frames(1)
  end
  local function travel(axis) return math.max(-0.3, math.min(0.3, units[axis] * FINGER_TRAVEL[axis])) end
  local pad = locate "Move Pad"
  local aspect = pad.height / pad.width
  touch_down(LOOK_FINGER, 0.5, 0.4)
  wait_frames(1)
  touch_move(LOOK_FINGER, 0.5 + travel(1) / aspect, 0.4 + travel(2))
  wait_frames(1)
  touch_up(LOOK_FINGER)
  wait_frames(1)
end

-- The buttons of named actions, on either device.
function has_button(action)
  if not TOUCH then return true end
  return can_click(CONTROLS[action])
end

function button_down(action)
  if not TOUCH then return hold(action) end
  local button = locate(assert(CONTROLS[action], "no on-screen control does " .. action))
  touch_down(BUTTON_FINGER, button.x, button.y)
end

function button_up(action)
  if TOUCH then touch_up(BUTTON_FINGER) else release(action) end
end

function use(action)
  button_down(action)
  wait_frames(1)
  button_up(action)
  wait_frames(1)
end

local function turn_left_to(place) return angle_between(view().yaw, heading(hero(), place)) end

function face(x, z)
  for _ = 1, 20 do
    local turn = turn_left_to { x = x, z = z }
    if math.abs(turn) < 0.5 then return end
    look(turn)
  end
end

local function steer_to(place, reach, goal)
  local best, improved = math.huge, now()
  while distance_between(hero(), place) > reach do
    local left = distance_between(hero(), place)
    if left < best - 0.2 then best, improved = left, now() end
    if hero().dead or now() - improved > 4 then
      move()
      error(("stuck at %.1f, %.1f on the way to %.1f, %.1f"):format(hero().x, hero().z, goal.x, goal.z), 3)
    end
    local turn = turn_left_to(place)
    move(0, math.abs(turn) < 45 and 1 or 0)
    if math.abs(turn) > 2 then look(turn) else wait_frames(1) end
  end
end

-- Runs there along the navigation mesh, or straight where it knows no way, and stops within `reach` (0.5 m).
function walk_to(x, z, reach)
  local goal, stride = { x = x, z = z }, 5 / FPS
  reach = math.max(reach or 0.5, stride)
  for _ = 1, 50 do
    local corners, start = find_path(x, z) or {}, hero()
    for _, corner in ipairs(corners) do
      if distance_between(corner, goal) <= reach then break end
      steer_to(corner, math.max(0.35, stride), goal)
    end
    local last = corners[#corners]
    if not last or distance_between(last, goal) <= reach or distance_between(start, hero()) < 1 then break end
  end
  steer_to(goal, reach, goal)
  move()
  wait(0.2)
end

-- Where a thing truly stands in a streamed world, whose origin shifts: its place less the world's offset.
function truly(thing)
  local offset = world_offset() or { x = 0, z = 0 }
  return { x = thing.x - offset.x, y = thing.y, z = thing.z - offset.z }
end

-- Jumps across a streamed world to a true place, in strides of 300 m that let the tiles on the way load.
function stride_to(x, z)
  for _ = 1, 12 do
    local here = truly(hero())
    local dx, dz = x - here.x, z - here.z
    local left = math.sqrt(dx * dx + dz * dz)
    if left < 1 then return end
    local part = math.min(1, 300 / left)
    local offset = world_offset() or { x = 0, z = 0 }
    teleport(here.x + dx * part + offset.x, here.z + dz * part + offset.z)
    wait(1.5)
  end
end

-- Calls the horse, which must be equipped, gets into the saddle from its right and sets off at a gallop.
function ride_off()
  use "SummonHorse"
  wait_until(function() return horse() and horse().state == "Idle" end, 15, "the horse")
  wait_until(function()
    local yaw = math.rad(horse().yaw)
    teleport(horse().x + 1.4 * math.cos(yaw), horse().z - 1.4 * math.sin(yaw))
    wait(0.3)
    return shows "Mount"
  end, 5, "the offer to mount")
  use "Interact"
  wait_until(function() return hero().state == "HorseRiding" and horse().state == "Exploration" end, 8, "the saddle")
  move(0, 1)
  use "HorseSpeedToggle"
  use "HorseSpeedToggle"
end

-- Rides the horse to a true place by the keys, calling `each()` every few frames on the way.
function ride_to(x, z, each)
  local goal = { x = x, z = z }
  for _ = 1, 200 * FPS do
    local from = truly(horse())
    if distance_between(from, goal) < 12 then return end
    local turn = angle_between(horse().yaw, heading(from, goal))
    move(math.abs(turn) > 6 and (turn > 0 and 1 or -1) or 0, 1)
    wait_frames(3)
    if each then each() end
  end
  error(("the horse did not reach %d, %d"):format(x, z), 2)
end
