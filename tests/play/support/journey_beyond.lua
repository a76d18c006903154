-- The road from Aldmere to the dragon, as a newcomer plays it with the keys and the mouse alone: the warden's errands
-- one after the other, the sellsword of the inn at his side, the horse along the roads, the map back to the town, and
-- each class where it serves best: the Warrior at the fort's gate, the Ranger among the deer, the Mage at the beast's
-- lair, and all of them and Sigrun against the dragon. Each stage begins where the one before left the hero.
local adventurer = require "support/adventurer"
local village = require "support/village"

local beyond = {}

local EDDA, FORT, HUNT, LAIR, DRAGON = "Edda", "The Bandit Fort", "The Hunting Grounds", "The Beast's Lair", "The Dragon of the Mountain"

-- True places of the highlands, before any shift of the world's origin.
local TOWN, FORT_AT, HUNTING, BEAST, DRAGON_AT = { 260, 1020 }, { -640, 1520 }, { 470, 1480 }, { 160, 1880 }, { 620, 2000 }
-- The roads, bend by bend, as the signposts lead along them.
local ROADS = {
  fort = { { 210, 1050 }, { -10, 1100 }, { -280, 1110 }, { -470, 1330 }, { -575, 1440 } },
  hunting = { { 300, 1080 }, { 390, 1250 }, { 450, 1440 } },
  beast = { { 300, 1700 }, { 200, 1815 } },
  dragon = { { 560, 1740 }, { 600, 1930 } },
}

local function offset() return world_offset() or { x = 0, z = 0 } end
--- A true place where it stands at each moment, as the world's origin shifts under the hero.
local function shifted(place)
  return setmetatable({}, { __index = function(_, axis)
    if axis == "x" then return place[1] + offset().x elseif axis == "z" then return place[2] + offset().z end
  end })
end

function beyond.note(what)
  local h = hero()
  print(("%5.0f s: %s; %s of level %d, health %d of %d, %d potions so far"):format(
    now(), what, h.class, h.level, h.health, h.max_health, adventurer.potions))
end

local function await(state, seconds)
  wait_until(function() return hero().state == state end, seconds, "the state " .. state)
end

--- Walks up to the talker from the middle of the square and starts talking by the interact key.
local function talk(name)
  local person = truly(village.find(name))
  local dx, dz = TOWN[1] - person.x, TOWN[2] - person.z
  local length = math.sqrt(dx * dx + dz * dz)
  adventurer.go(shifted { person.x + dx / length * 1.8, person.z + dz / length * 1.8 }, 0.5)
  local there = village.find(name)
  face(there.x, there.z)
  wait_until(function() return shows "Talk" end, 3, "the prompt to talk to " .. name)
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
end

local function answer(text) village.answer(text, true) end

--- Through the lines until the next answers, or the end.
local function continue()
  while conversation().talking and #conversation().answers == 0 do
    tap_key "Space"
    wait_frames(3)
  end
end

local function finish()
  continue()
  assert(not conversation().talking, "the conversation asks: " .. table.concat(conversation().answers, ", "))
  wait_until(function() return hero().controllable and conversation().hud end, 2, "control and the HUD back")
end

--- Hands in what the warden sent the hero for, and takes on her next errand, if she has one.
local function report(quest_name, next_quest)
  talk(EDDA)
  answer "It is done"
  continue()
  if next_quest then answer "I'll see to it" end
  finish()
  assert(quest(quest_name).state == "success", quest_name .. " was not handed in")
  if next_quest then assert(quest(next_quest).state == "active", next_quest .. " was not given") end
end

--- Calls the horse, walks round to its side and mounts by the interact key.
local function mount()
  await("Exploration", 20)
  use "SummonHorse"
  wait_until(function() return horse() and horse().state == "Idle" end, 15, "the horse")
  wait(1)
  -- Round to its right, where the saddle is offered, or to its left where something stands in the way.
  for _, side in ipairs { 1, -1, 1, -1 } do
    local yaw = math.rad(horse().yaw)
    local reached = pcall(function()
      for _, metres in ipairs { 4, 1.5 } do
        walk_to(horse().x + side * metres * math.cos(yaw), horse().z - side * metres * math.sin(yaw), 0.6)
      end
      wait_until(function() return shows "Mount" end, 3, "the offer to mount")
    end)
    move()
    if reached then break end
  end
  assert(shows "Mount", "the horse cannot be mounted")
  use "Interact"
  wait_until(function() return hero().state == "HorseRiding" and horse().state == "Exploration" end, 6, "the saddle")
end

local function dismount()
  move()
  wait(1.5)
  use "DismountHorse"
  await("Exploration", 4)
end

--- Rides along the bends at a gallop; where the horse makes no headway it backs off and turns, and where something
--- attacks, the hero gets down and fights it, and rides on.
local function ride(bends)
  -- Out of the crowd first, onto open road, where the horse has room.
  local here, first = truly(hero()), { x = bends[1][1], z = bends[1][2] }
  local away = math.min(25, distance_between(here, first))
  local towards = math.rad(heading(here, first))
  adventurer.go(shifted { here.x + away * math.sin(towards), here.z + away * math.cos(towards) }, 2)
  mount()
  use "HorseSpeedToggle"
  for _, bend in ipairs(bends) do
    local goal = { x = bend[1], z = bend[2] }
    local best, since, tries = math.huge, now(), 0
    while distance_between(truly(horse()), goal) > 10 do
      if hero().in_combat then
        dismount()
        adventurer.fight()
        adventurer.rest()
        mount()
        use "HorseSpeedToggle"
        best, since = math.huge, now()
      end
      local from = truly(horse())
      local left = distance_between(from, goal)
      if left < best - 1 then best, since = left, now() end
      if now() - since > 4 then
        tries = tries + 1
        assert(tries < 8, ("the horse is stuck at %.0f, %.0f on the way to %.0f, %.0f"):format(from.x, from.z, goal.x, goal.z))
        move(0, -1)
        wait(1)
        move(tries % 2 == 0 and 1 or -1, 1)
        wait(1.2)
        best, since = math.huge, now()
      end
      local turn = angle_between(horse().yaw, heading(from, goal))
      move(math.abs(turn) > 6 and (turn > 0 and 1 or -1) or 0, 1)
      wait_frames(3)
    end
  end
  dismount()
end

--- By the map, from a place whose waystone the hero has reached, out of any fight.
local function travel(point)
  adventurer.rest()
  press "WorldMap"
  wait_until(function() return shows "Choose a waystone" end, 2, "the map")
  click(point)
  wait_until(function() return shows "Are you sure you want to travel to this location?" end, 1, "the question")
  click "Yes"
  wait_for_scene()
  wait_until(function() return hero() and hero().controllable end, 40, "the arrival at " .. point)
  wait(1)
end

--- The waystone of a place opens as the hero walks past it.
local function touch_waystone(place)
  adventurer.go(shifted { place[1] - 12, place[2] - 16 }, 3)
end

local function recruit(name, line)
  adventurer.go(adventurer.find("ActorName", name), 2)
  wait_until(function()
    local companion = adventurer.find("ActorName", name)
    face(companion.x, companion.z)
    move(0, distance_between(hero(), companion) > 1.1 and 1 or 0)
    return shows "Talk"
  end, 10, "the prompt to talk to " .. name)
  move()
  use "Interact"
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
  answer(line)
  finish()
end

-- Aldmere: the warden ends the road and sends the hero to the fort, and the sellsword joins him.
function beyond.aldmere()
  talk(EDDA)
  if quest("The Road to Aldmere").state == "active" then
    answer "Reeve Oswin"
    continue()
  end
  answer "I'll see to it"
  finish()
  assert(quest(FORT).state == "active", "the warden did not send the hero to the fort")
end

-- The fort: up the west road through the Greywood, the Warrior at the gate, and the ledger from the captain's chest.
function beyond.fort()
  ride(ROADS.fort)
  beyond.note "at the fort's road"
  adventurer.become "Warrior"
  adventurer.go(shifted { -600, 1480 }, 2)
  wait(3)
  print("band", #agents(), hero().x, hero().z, offset().x, offset().z)
  adventurer.clear(shifted(FORT_AT), 32)
  print("band", #agents(), hero().x, hero().z, offset().x, offset().z)
  beyond.note "the fort is taken"
  adventurer.rest()
  adventurer.loot "Captain's Chest"
  assert(carried "fort_ledger" == 1, "the captain's chest did not hold the ledger")
  touch_waystone(FORT_AT)
  travel "Aldmere"
  local o, e = offset(), village.find(EDDA)
  print("after travel", o.x, o.z, hero().x, hero().z, e.x, e.z, scene())
  report(FORT, HUNT)
  beyond.note "the ledger is handed in"
end



--- Takes whatever lies in the bags on the ground near the hero.
local function gather(radius)
  for _ = 1, 6 do
    local bag
    for _, each in ipairs(objects "LootBag") do
      if distance_between(hero(), each) < radius and (not bag or distance_between(hero(), each) < distance_between(hero(), bag)) then bag = each end
    end
    if not bag then return end
    adventurer.go(bag, 0.6)
    wait(0.3)
    use "Interact"
    adventurer.take_all()
  end
end

local function game_nearby()
  local best
  for _, agent in ipairs(agents "health") do
    if (agent.name:find "^Deer" or agent.name:find "^Stag") and (agent.health or 0) > 0 and distance_between(truly(agent), { x = HUNTING[1], z = HUNTING[2] }) < 160 then
      if not best or distance_between(hero(), agent) < distance_between(hero(), best) then best = agent end
    end
  end
  return best
end

--- The Ranger stalks to within a long bowshot, draws, and looses; the deer bolt, and she follows.
local HERDS = { { 100, 85 }, { 262, 95 } }
local function hunt(hides)
  local deadline, herd = now() + 400, 0
  while carried "deer_hide" < hides do
    assert(now() < deadline, "the hunt brings no hides")
    if hero().in_combat and not game_nearby() then adventurer.fight() end
    local deer = game_nearby()
    if getenv "DEBUG" then local n = {} for _, a in ipairs(agents "health") do n[#n+1] = a.name .. ":" .. math.floor(distance_between(hero(), a)) end print(table.concat(n, " ")) print(truly(hero()).x, truly(hero()).z) end
    if getenv "DEBUG" then print(now(), deer and deer.name, deer and distance_between(hero(), deer), deer and deer.health, carried "deer_hide", hero().in_combat, #objects "LootBag") end
    if not deer then
      -- The herds graze out of sight of the lodge: east of it, then west.
      herd = herd % #HERDS + 1
      local bearing = math.rad(HERDS[herd][1])
      adventurer.go(shifted { HUNTING[1] + HERDS[herd][2] * math.sin(bearing), HUNTING[2] + HERDS[herd][2] * math.cos(bearing) }, 25)
      wait(3)
    elseif distance_between(hero(), deer) > 20 then
      adventurer.go(deer, 19)
    else
      move()
      face(deer.x, deer.z)
      button_down "Attack"
      wait(0.8)
      button_up "Attack"
      wait(0.3)
      if hero().in_combat then adventurer.fight() end
      gather(30)
    end
  end
end

-- The hunting grounds: the road north-east, the Ranger among the herds, and the wolves that hunt them too.
function beyond.hunting()
  ride(ROADS.hunting)
  touch_waystone(HUNTING)
  beyond.note "at the hunters' lodge"
  adventurer.become "Ranger"
  hunt(3)
  beyond.note "three hides"
end

-- The beast's lair: the Mage against the bears and Emberback, whose hide turns a blade, and the lost hunter's pack.
function beyond.lair()
  ride(ROADS.beast)
  beyond.note "before the beast's lair"
  adventurer.become "Mage"
  adventurer.clear(shifted(BEAST), 34)
  beyond.note "the lair is cleared"
  adventurer.rest()
  adventurer.loot "Hunter's Pack"
  touch_waystone(BEAST)
  travel "Aldmere"
  report(HUNT, LAIR)
  report(LAIR, DRAGON)
  beyond.note "the locket is handed in"
end

-- The dragon: Sigrun of the inn rides along, as one who follows the hero on the map waits where he left her; up the
-- mountain road past the hunting grounds, and the fight; then the scale, and back to the warden with it by the map.
function beyond.dragon()
  recruit("Sigrun", "Ride with me")
  beyond.note "Sigrun rides along"
  local road = {}
  for _, bends in ipairs { ROADS.hunting, ROADS.dragon } do
    for _, bend in ipairs(bends) do road[#road + 1] = bend end
  end
  ride(road)
  beyond.note "below the dragon's ring"
  adventurer.become "Warrior"
  adventurer.clear(shifted(DRAGON_AT), 45)
  beyond.note "the dragon is dead"
  adventurer.rest()
  adventurer.interact("PickupLoot", "Dragon's Scale")
  wait(1)
  assert(carried "dragon_scale" == 1, "the scale was not picked up")
  touch_waystone(DRAGON_AT)
  travel "Aldmere"
  report(DRAGON)
  beyond.note "the scale is handed in"
end

local STAGES = { "aldmere", "fort", "hunting", "lair", "dragon" }
function beyond.play(from)
  local started = from == "all"
  for _, stage in ipairs(STAGES) do
    started = started or stage == from
    if started then beyond[stage]() end
  end
end

return beyond
