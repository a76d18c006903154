-- Takes the README's pictures from the real game. From the project's folder:
--
--   build/release/playtest tools/pictures.lua

local FOLDER = os.getenv "PICTURES" or "docs/pictures"

local function shoot(name, from, at)
  photo_camera(from, at)
  wait_frames(1)
  screenshot(("%s/%s.png"):format(FOLDER, name))
  photo_camera()
end

--- Seen from so many metres to the hero's right, above and behind, looking past the hero.
local function shoot_hero(name, right, up, back)
  local here, yaw = hero(), math.rad(view().yaw)
  local sin, cos = math.sin(yaw), math.cos(yaw)
  shoot(name, { here.x + right * cos - back * sin, here.y + up, here.z - right * sin - back * cos },
    { here.x + 6 * sin, here.y + 1.7, here.z + 6 * cos })
end

local function stand(class, x, z, towards_x, towards_z)
  teleport(x, z)
  wait(1)
  use("Class_" .. class)
  face(towards_x, towards_z)
  move(0, 1)
  wait(0.4)
  move()
  wait(1.5)
end

local function nearest_enemy()
  local nearest, metres = nil, math.huge
  for _, agent in ipairs(agents "opponent") do
    if agent.opponent and distance_between(hero(), agent) < metres then nearest, metres = agent, distance_between(hero(), agent) end
  end
  return nearest, metres
end

--- Turns towards the nearest enemy until it is within so many metres.
local function await_enemy(metres)
  wait_until(function()
    local enemy, distance = nearest_enemy()
    if enemy then face(enemy.x, enemy.z) end
    return distance < metres
  end, 15, "an enemy")
end

local function village()
  stand("Warrior", -22, -99, -20, -62)
  use "SummonHorse"
  wait_until(function() return horse() and horse().state == "Idle" end, 12, "the horse")
  -- Up to the horse's left side from a few steps off it, not round or through the horse from where it stopped.
  local yaw = math.rad(horse().yaw)
  teleport(horse().x - 4 * math.cos(yaw), horse().z + 4 * math.sin(yaw))
  walk_to(horse().x - 1.5 * math.cos(yaw), horse().z + 1.5 * math.sin(yaw))
  use "Interact"
  wait_until(function() return horse().state == "Exploration" end, 4, "the hero in the saddle")
  face(-20, -62)
  move(0, 1)
  wait(3)
  move()
  wait(1.5)
  shoot_hero("village", 3.4, 2.3, 5.4)
  use "DismountHorse"
  wait(2)
end

local function lake()
  stand("Ranger", 8, -44, 66, -44)
  walk_to(21, -44)
  face(66, -28)
  shoot_hero("lake", 1.5, 2.6, 6)
end

local function woods()
  stand("Ranger", -90, 47, -102, 62)
  await_enemy(16)
  hold "Attack"
  await_enemy(4.5)
  shoot_hero("woods", 1.4, 2, 3.6)
  release "Attack"
  teleport(-22, -99)
  wait(10)
end

local function camp()
  stand("Warrior", 28, 66, 36, 82)
  await_enemy(2.3)
  use "Attack"
  -- By the second blow the band has closed in around the hero.
  wait(3.48)
  use "Attack"
  wait(0.36)
  shoot_hero("camp", 1.7, 2.5, 4)
end

local function barrow()
  load_scene "Level_Barrow"
  wait_until(function() return hero() and hero().controllable end, 10, "the barrow")
  stand("Mage", 28, -25, 28, -4)
  teleport(28, -15)
  face(28, -4)
  wait(0.6)
  shoot_hero("barrow", 1, 2.3, 3.8)
end

--- Stands at a true place of the streamed highlands, facing another, once the tiles on the way have loaded.
local function stand_beyond(class, x, z, towards_x, towards_z)
  stride_to(x, z)
  wait(3)
  local here, there = truly(hero()), hero()
  stand(class, there.x, there.z, there.x + towards_x - here.x, there.z + towards_z - here.z)
end

--- The ford below the market town, in the highlands behind the High Pass.
local function highlands()
  load_scene "Level_Highlands"
  wait_until(function() return hero() and hero().controllable end, 30, "the highlands")
  stand_beyond("Warrior", 95, 470, 135, 770)
  shoot_hero("highlands", 2.5, 3, 6)
end

--- The square of Aldmere under its belfry, on a market day.
local function aldmere()
  stand_beyond("Ranger", 250, 976, 262, 1020)
  -- Looking up past the hero, so that the belfry shows whole.
  local here, yaw = hero(), math.rad(view().yaw)
  local sin, cos = math.sin(yaw), math.cos(yaw)
  shoot("aldmere", { here.x + 2.6 * cos - 7 * sin, here.y + 2, here.z - 2.6 * sin - 7 * cos },
    { here.x + 20 * sin, here.y + 9, here.z + 20 * cos })
end

--- The road through the Greywood, past the old grey tree that named it.
local function greywood()
  stand_beyond("Mage", -249, 1107, -280, 1112)
  shoot_hero("greywood", -2, 2.4, 6)
end

--- The band of the Bandit Fort coming out of its gate at the hero.
local function fort()
  stand_beyond("Warrior", -613, 1490, -640, 1520)
  -- In at the gate, until the band has seen the hero and comes for him.
  move(0, 1)
  wait_until(function()
    local enemy = nearest_enemy()
    return enemy ~= nil
  end, 8, "the band to see the hero")
  move()
  await_enemy(7)
  shoot_hero("fort", 2, 3.6, 4.5)
end

--- The dragon, woken on its shelf of the mountain, over its hoard.
local function dragon()
  stand_beyond("Mage", 617, 1988, 614, 2009)
  -- A bolt at the sleeper, and it rises.
  local function cinderwing()
    for _, agent in ipairs(agents "opponent") do
      if agent.name:find "Cinderwing" then return agent end
    end
  end
  wait_until(cinderwing, 8, "the dragon on its hoard")
  face(cinderwing().x, cinderwing().z)
  use "Attack"
  wait_until(function() return not cinderwing().state:find "Asleep" end, 8, "the dragon to wake")
  wait(2)
  shoot_hero("dragon", -3.5, 3.5, 8)
end

new_game()
keep_alive(true)
village()
lake()
woods()
camp()
barrow()
highlands()
aldmere()
greywood()
fort()
dragon()
