-- The road from Aldmere to the dragon, as a newcomer plays it with the keys and the mouse alone: the warden's errands
-- one after the other, the sellsword of the inn at his side, the horse along the roads, the map back to the town, and
-- each class where it serves best: the Warrior at the fort's gate, the Ranger among the deer, the Mage at the beast's
-- lair, and all of them and Sigrun against the dragon. Each stage begins where the one before left the hero.
local adventurer, journey = require "support/adventurer", require "support/journey"
local party, village = require "support/party", require "support/village"

local beyond = {}

local EDDA, FORT, HUNT, LAIR, DRAGON = "Edda", "The Bandit Fort", "The Hunting Grounds", "The Beast's Lair", "The Dragon of the Mountain"

-- True places of the highlands, before any shift of the world's origin.
local TOWN, FORT_AT, HUNTING, BEAST, DRAGON_AT = { 260, 1020 }, { -640, 1520 }, { 470, 1480 }, { 160, 1880 }, { 620, 2000 }
-- The roads, bend by bend, as the signposts lead along them.
local ROADS = {
  fort = { { 210, 1050 }, { -10, 1100 }, { -280, 1110 }, { -470, 1330 }, { -575, 1440 } },
  hunting = { { 300, 1080 }, { 390, 1250 }, { 450, 1440 } },
  beast = { { 300, 1700 }, { 200, 1815 } },
  dragon = { { 560, 1740 }, { 602, 1915 } },
}

local function offset() return world_offset() or { x = 0, z = 0 } end
--- A true place where it stands at each moment, as the world's origin shifts under the hero.
local function shifted(place)
  return setmetatable({}, { __index = function(_, axis)
    if axis == "x" then return place[1] + offset().x elseif axis == "z" then return place[2] + offset().z end
  end })
end

function beyond.note(what)
  adventurer.note(("%s (%d XP, health %d of %d)"):format(what, hero().experience, hero().health, hero().max_health))
end

local function await(state, seconds)
  wait_until(function() return hero().state == state end, seconds, "the state " .. state)
end

--- Walks up to the talker from the middle of the square and starts talking by the interact key.
local function talk(name, metres)
  local person = truly(village.find(name))
  local dx, dz = TOWN[1] - person.x, TOWN[2] - person.z
  local length = math.sqrt(dx * dx + dz * dz)
  metres = metres or 1.8
  adventurer.go(shifted { person.x + dx / length * metres, person.z + dz / length * metres }, 0.6)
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

--- On foot straight along the bends, as up the mountain, where the road is too steep for a horse; through whatever
--- attacks on the way, side-stepping what blocks it.
local function hike(bends)
  for _, bend in ipairs(bends) do
    local goal = shifted(bend)
    local best, since, tries = math.huge, now(), 0
    while distance_between(hero(), goal) > 4 do
      if hero().in_combat then adventurer.fight() end
      local left = distance_between(hero(), goal)
      if left < best - 0.5 then best, since = left, now() end
      if now() - since > 4 then
        tries = tries + 1
        local here = truly(hero())
        assert(tries < 6, ("the hero is stuck at %.0f, %.0f on the way to %.0f, %.0f"):format(here.x, here.z, bend[1], bend[2]))
        move(tries % 2 == 0 and 1 or -1, 0)
        wait(1)
        best, since = math.huge, now()
      end
      face(goal.x, goal.z)
      move(0, 1)
      wait(0.1)
    end
  end
  move()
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
  for index, bend in ipairs(bends) do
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
        if tries > 4 then
          -- Too steep for a horse: the rest of the way on foot.
          dismount()
          hike { table.unpack(bends, index) }
          return
        end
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
  journey.travel(point, "Level_Highlands")
  wait(1)
end

--- The waystone of a place opens as the hero walks past it.
local function touch_waystone(place)
  adventurer.go(shifted { place[1] - 12, place[2] - 16 }, 3)
end

local REACH = { Warrior = 2.4, Ranger = 14, Mage = 11 }

--- The nearest living beast of those with minds of their own (the bears) within `radius` of the place.
beyond.seen = {}
local function beast_near(place, radius)
  local best
  for _, beast in ipairs(creatures()) do
    if (beast.health or 0) > 0 then beyond.seen[beast.name] = true end
    if (beast.health or 0) > 0 and beast.state ~= "Dead" and distance_between(beast, place) < radius
      and (not best or distance_between(hero(), beast) < distance_between(hero(), best)) then
      best = beast
    end
  end
  return best
end

--- The nearest living foe within `radius` of the place: anyone with a mind and health but a companion at the hero's
--- side.
local function foe_near(place, radius)
  local best
  for _, agent in ipairs(agents("health", "opponent", "player")) do
    if (agent.health or 0) > 0 and agent.player == nil and distance_between(agent, place) < radius
      and (not best or distance_between(hero(), agent) < distance_between(hero(), best)) then
      best = agent
    end
  end
  return best
end

--- A moment's walk towards the place, round whatever stands between, by the way a walker would find.
local function step_to(place)
  local corner = place
  for _, point in ipairs(find_path(place.x, place.z) or {}) do
    if distance_between(hero(), point) > 0.6 then
      corner = point
      break
    end
  end
  face(corner.x, corner.z)
  move(0, 1)
  wait(0.1)
end

--- Backs off, steps to one side (this way or that by `tries`) and jumps: what a player does who has walked into
--- something.
local function unstick(tries)
  move(0, -1)
  wait(0.5)
  move(tries % 2 == 0 and 1 or -1, 0)
  wait(0.8)
  move(0, 1)
  use "JumpDodgeKick"
  wait(0.5)
  move()
end

--- Fights each foe that `next_foe` names until it names none, as a player does: up to the class's reach, a skill now
--- and then, a potion when low.
local function battle(next_foe)
  local deadline, round, hurt, since, tries = now() + 360, 0, nil, now(), 0
  for foe in next_foe do
    assert(not hero().dead, "the hero fell to " .. foe.name)
    assert(now() < deadline, "the fight with " .. foe.name .. " does not end")
    -- A foe that takes no wound for a while stands where the way in is blocked: back off, step aside and jump, as
    -- a player does who has walked into something.
    if foe.id ~= (hurt and hurt.id) or foe.health < hurt.health then hurt, since = foe, now() end
    if now() - since > 10 then
      tries = tries + 1
      unstick(tries)
      since = now()
    end
    local me = hero()
    adventurer.lowest_health = math.min(adventurer.lowest_health, me.health / me.max_health)
    if me.health < me.max_health * 0.4 then
      use "QuickItem_0"
      adventurer.potions = adventurer.potions + 1
    end
    if distance_between(me, foe) > REACH[me.class] then
      step_to(foe)
    else
      face(foe.x, foe.z)
      move()
      round = round + 1
      if round % 6 == 1 then use("Skill_" .. math.floor(round / 6) % 3) end
      button_down "Attack"
      wait(me.class == "Ranger" and 0.7 or 0.15)
      button_up "Attack"
      wait(0.2)
    end
  end
  move()
end

--- Whether the beast has fallen: it lies dead, or it was seen alive and its body has gone since.
local function dead(name)
  for _, beast in ipairs(creatures()) do
    if beast.name:find("^" .. name) then return (beast.health or 0) <= 0 end
  end
  for seen in pairs(beyond.seen) do
    if seen:find("^" .. name) then return true end
  end
  return false
end

--- Walks to within `reach` of the goal, round what blocks the way, and fights whoever `foe` names on the way.
local function approach(goal, reach, foe)
  local deadline, best, since, tries = now() + 120, math.huge, now(), 0
  while distance_between(hero(), goal) > reach do
    assert(now() < deadline, ("the hero cannot get to %.0f, %.0f"):format(truly(goal).x, truly(goal).z))
    local near = foe()
    if near and distance_between(hero(), near) < 22 then
      battle(foe)
      deadline, best = now() + 120, math.huge
    else
      local left = distance_between(hero(), goal)
      if left < best - 0.3 then best, since = left, now() end
      if now() - since > 3 then
        tries = tries + 1
        unstick(tries)
        since = now()
      end
      step_to(goal)
    end
  end
  move()
end

--- Walks into the place (by the bends of `way`, if it has them), which wakes whoever keeps it, and fights until nobody
--- there stands or presses the hero.
local function storm(place, radius, way)
  local middle = shifted(place)
  local function foe() return beast_near(middle, radius) or foe_near(middle, radius) end
  for _, point in ipairs(way or {}) do approach(shifted(point), 2, foe) end
  approach(middle, 8, foe)
  for _ = 1, 8 do
    wait(2)
    battle(foe)
    if not hero().in_combat then return end
  end
  error(("the fight at %.0f, %.0f does not end"):format(place[1], place[2]))
end

--- The named thing of that class, found afresh at each look, as the world's origin shifts under the hero.
local function live(class, name)
  return setmetatable({}, { __index = function(_, key) return adventurer.find(class, name)[key] end })
end

--- Walks up to the named thing in peace, answers its prompt and takes all that it holds.
local function take(class, name, prompt)
  local thing = live(class, name)
  adventurer.go(thing, 1.3)
  adventurer.rest()
  wait_until(function()
    if prompt and shows(prompt) or not prompt and distance_between(hero(), thing) < 0.9 then return true end
    face(thing.x, thing.z)
    move(0, distance_between(hero(), thing) > 0.9 and 1 or 0)
    wait(0.1)
  end, 10, "the prompt at " .. name)
  move()
  use "Interact"
  if class == "Chest" then adventurer.take_all() else wait(1) end
end

local function recruit(name, line)
  adventurer.go(adventurer.find("ActorName", name), 2)
  party.talk(name)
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
  -- In at the gate, which faces the road.
  storm(FORT_AT, 34, { { -617, 1494 }, { -628, 1507 } })
  beyond.note "the fort is taken"
  adventurer.rest()
  take("Chest", "Captain's Chest", "Search")
  assert(carried "fort_ledger" == 1, "the captain's chest did not hold the ledger")
  touch_waystone(FORT_AT)
  travel "Aldmere"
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
  local deadline, herd, missed = now() + 600, 0, 0
  while carried "deer_hide" < hides do
    assert(now() < deadline, "the hunt brings no hides")
    if hero().in_combat and not game_nearby() then adventurer.fight() end
    local deer = game_nearby()
    if not deer then
      -- The herds graze out of sight of the lodge: east of it, then west.
      herd = herd % #HERDS + 1
      local bearing = math.rad(HERDS[herd][1])
      adventurer.go(shifted { HUNTING[1] + HERDS[herd][2] * math.sin(bearing), HUNTING[2] + HERDS[herd][2] * math.cos(bearing) }, 25)
      wait(3)
    elseif distance_between(hero(), deer) > (missed < 3 and 20 or 9) then
      adventurer.go(deer, missed < 3 and 19 or 8)
      missed = 0
    else
      local health = deer.health
      move()
      face(deer.x, deer.z)
      -- The bow comes off the back first, and stays in hand.
      if hero().state ~= "Combat" then
        use "SheatheWeapon"
        wait(1)
      end
      button_down "Attack"
      wait(0.5)
      -- Drawn, the bow looses along the view, from the camera over the shoulder: onto the middle of the deer's body.
      for _ = 1, 3 do
        local camera, target = view(), game_nearby() or deer
        local across = distance_between(camera, target)
        local wanted = math.deg(math.atan((camera.y - target.y - 0.8) / across))
        look(angle_between(camera.yaw, heading(camera, target)), wanted - camera.pitch)
        wait_frames(2)
      end
      wait(0.2)
      button_up "Attack"
      wait(0.5)
      local struck = game_nearby()
      missed = struck and struck.id == deer.id and struck.health == health and missed + 1 or 0
      if hero().in_combat then adventurer.fight() end
      gather(30)
    end
  end
end

--- In an open trade or inventory window: picks the first listed slot whose details name it.
local function pick(name)
  for slot = 1, 20 do
    if not can_click("Slot " .. slot) then break end
    click("Slot " .. slot)
    -- The details fade in.
    wait(0.4)
    if shows(name) then return "Slot " .. slot end
  end
  error("nothing listed is called " .. name, 2)
end

--- Buys the piece at Jory's stall.
local function buy(name)
  -- Across his counter.
  talk("Jory", 2.8)
  answer "Show me"
  continue()
  wait_until(function() return shows "Trade" and can_click "Buy" end, 3, "the stall's window")
  click "Buy"
  wait_frames(2)
  local gold = hero().gold
  pick(name)
  click "Buy"
  wait_frames(2)
  assert(hero().gold < gold, name .. " was not bought")
  click "Close"
  wait_until(function() return hero().controllable end, 2, "the stall to close")
end

--- Puts the piece on from the inventory's gear page, by dragging it onto its slot.
local function equip(name, slot)
  press "Inventory"
  wait(0.3)
  click "Gear"
  wait_frames(2)
  local from = pick(name)
  drag(from, slot)
  wait_frames(3)
  click "Close"
  wait_frames(2)
end

-- The hunting grounds: the road north-east, the Ranger among the herds, and the wolves that hunt them too.
function beyond.hunting()
  -- The ledger paid for a better bow, for game that runs.
  buy "Yew Recurve"
  adventurer.become "Ranger"
  equip("Yew Recurve", "weapon")
  assert(worn "Weapon" == "yew_recurve", "the Ranger does not hold the recurve")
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
  storm(BEAST, 34)
  -- Emberback sleeps in the cave's mouth until the hero comes within its reach.
  local bed = { BEAST[1] - 8, BEAST[2] + 2 }
  if not dead "Emberback" then storm(bed, 30) end
  assert(dead "Emberback", "Emberback lives")
  beyond.note "the lair is cleared"
  adventurer.rest()
  take("Chest", "Hunter's Pack", "Search")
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
  storm(DRAGON_AT, 45)
  beyond.note "the dragon is dead"
  adventurer.rest()
  take("PickupLoot", "Dragon's Scale")
  assert(carried "dragon_scale" == 1, "the scale was not picked up")
  touch_waystone(DRAGON_AT)
  travel "Aldmere"
  local tier = conversation().gem_tier
  report(DRAGON)
  assert(conversation().gem_tier == tier + 1, "the dragon's end opens no new tier of the gem shop")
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
