-- A modest player: fights whoever comes, drinks when hurt, and uses nothing but the keys and the mouse.
local adventurer = { potions = 0, lowest_health = 1 }

local REACH = { Warrior = 2.2, Ranger = 14, Mage = 12 }
local ALARMED_WITHIN = 22

local function nearest(list, wanted)
  local here, best = hero(), nil
  for _, item in ipairs(list) do
    if wanted(item) and (not best or distance_between(here, item) < distance_between(here, best)) then best = item end
  end
  return best
end

--- Whoever fights, but for the companions who follow the hero.
local function enemies()
  local list = {}
  for _, agent in ipairs(agents("health", "opponent", "player", "isInCombat")) do
    if agent.player == nil then list[#list + 1] = agent end
  end
  return list
end

local function attacker()
  return nearest(enemies(), function(enemy)
    -- A shooter who has lost sight of the hero has no opponent, but goes on fighting.
    return (enemy.health or 0) > 0 and (enemy.opponent or enemy.isInCombat) and distance_between(hero(), enemy) < ALARMED_WITHIN
  end)
end

--- Prints a milestone with the time, the hero's class and level, and how far his health fell since the last one.
function adventurer.note(what)
  print(("%3.0f s: %s; %s of level %d, health down to %.0f%%, %d potions so far"):format(
    now(), what, hero().class, hero().level, adventurer.lowest_health * 100, adventurer.potions))
  adventurer.lowest_health = 1
end

function adventurer.find(class, name)
  return assert(nearest(objects(class), function(thing) return thing.name == name end), "there is no " .. name)
end

function adventurer.is_alive(name)
  return nearest(enemies(), function(enemy) return enemy.name == name and enemy.health > 0 end) ~= nil
end

local function turn_to(place)
  local turn = angle_between(view().yaw, heading(hero(), place))
  look(turn)
  return math.abs(turn)
end

--- A moment's progress along the navigation mesh.
local function step_towards(place)
  local here, next_corner = hero(), place
  for _, corner in ipairs(find_path(place.x, place.z) or {}) do
    if distance_between(here, corner) > 0.6 then
      next_corner = corner
      break
    end
  end
  turn_to(next_corner)
  move(0, 1)
  wait(0.08)
end

local function drink_if_hurt()
  local before = hero()
  adventurer.lowest_health = math.min(adventurer.lowest_health, before.health / before.max_health)
  if before.health > before.max_health * 0.4 then return end
  use "QuickItem_0"
  if hero().health > before.health + 10 then adventurer.potions = adventurer.potions + 1 end
end

local function strike(enemy, round)
  move()
  turn_to(enemy)
  if round % 9 == 0 then use "Skill_0" end
  button_down "Attack"
  wait(hero().class == "Ranger" and 0.7 or 0.15)
  button_up "Attack"
  wait(0.2)
end

function adventurer.fight()
  local deadline, round = now() + 150, 0
  for enemy in attacker do
    assert(not hero().dead, "the hero fell to " .. enemy.name)
    assert(now() < deadline, "the fight with " .. enemy.name .. " does not end")
    drink_if_hurt()
    local in_plain_sight = #(find_path(enemy.x, enemy.z) or {}) <= 1
    if distance_between(hero(), enemy) > (in_plain_sight and REACH[hero().class] or REACH.Warrior) then
      step_towards(enemy)
    else
      round = round + 1
      strike(enemy, round)
    end
  end
  move()
end

--- Backs off, steps to one side, and jumps on straight towards the place: what a player does who has walked into
--- something that the way round it does not know.
local function unstick(side, place)
  move(0, -1)
  wait(0.5)
  move(side, 0)
  wait(0.6)
  turn_to(place)
  move(0, 1)
  use "JumpDodgeKick"
  wait(0.8)
  move()
end

--- Walks to within `reach` of the place, through whatever fights there are on the way; where the hero makes no
--- headway for a while, he tries round it.
function adventurer.go(place, reach)
  local walked, best, since, tries = 0, math.huge, 0, 0
  while distance_between(hero(), place) > (reach or 1.5) do
    if attacker() then adventurer.fight() end
    local start = now()
    step_towards(place)
    walked = walked + now() - start
    assert(walked < 90, ("stuck at %.0f, %.0f on the way to %.0f, %.0f"):format(hero().x, hero().z, place.x, place.z))
    local left = distance_between(hero(), place)
    if left < best - 0.3 then best, since = left, walked end
    if walked - since > 3 then
      tries = tries + 1
      unstick(tries % 2 == 1 and 1 or -1, place)
      since = walked
    end
  end
  move()
  adventurer.fight()
end

--- Seeks out those who still stand within `radius` of the place.
function adventurer.clear(place, radius)
  local function survivor()
    return nearest(enemies(), function(enemy) return (enemy.health or 0) > 0 and distance_between(place, enemy) < radius end)
  end
  local deadline = now() + 240
  for enemy in survivor do
    assert(now() < deadline, enemy.name .. " cannot be found")
    if attacker() then adventurer.fight() elseif distance_between(hero(), enemy) > 2 then step_towards(enemy) else strike(enemy, 1) end
  end
  move()
end

function adventurer.rest()
  wait_until(function() return not hero().in_combat and hero().health >= hero().max_health * 0.9 end, 60, "the hero to recover")
end

--- By its key, or by tapping the portrait until it comes round.
function adventurer.become(class)
  wait_until(function()
    if hero().class == class then return true end
    use(TOUCH and "CycleClass" or "Class_" .. class)
    wait(0.3)
  end, 5, "the change to the " .. class)
end

function adventurer.take_all()
  wait_until(function() return can_click "Take All" end, 3, "the loot window")
  click "Take All"
  if can_click "Take All" then click "Close" end
  wait_until(function() return not can_click "Take All" end, 2, "the loot window to close")
end

--- A prompt is offered only on walking up to a thing in peace, and only one at a time. So this deals with the guards,
--- empties their bags, and then comes up afresh.
local function approach(thing, reach)
  local start = hero()
  adventurer.go(thing, reach)
  for _ = 1, 8 do
    while distance_between(hero(), thing) < 5.5 and distance_between(hero(), start) > 1 do step_towards(start) end
    move()
    adventurer.rest()
    local bag = nearest(objects "LootBag", function(bag) return distance_between(thing, bag) < 3.5 end)
    adventurer.go(bag or thing, bag and 0.6 or reach)
    wait(0.3)
    if not bag then return end
    use "Interact"
    adventurer.take_all()
  end
  error(thing.name .. " stays out of reach")
end

--- Walks up to the named thing and answers its prompt.
function adventurer.interact(class, name, reach)
  approach(adventurer.find(class, name), reach or 1.3)
  use "Interact"
end

function adventurer.loot(name)
  adventurer.interact("Chest", name)
  adventurer.take_all()
end

return adventurer
