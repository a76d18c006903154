-- Deer and hares graze, bolt from the hero and from wolves, fall to a wolf or to the hero and leave what a hunter
-- wants; and however near they come, the hero's aim stays on the foe he fights.
-- run:
-- run: --fps 15
local arena, foes = require "support/arena", require "support/foes"

local KEYS = { "health", "predator", "isFleeing", "isPanicked", "opponent", "isInCombat" }

local function get(id)
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    if agent.id == id then return agent end
  end
end

--- Stands an animal there, and gives its id.
local function place(template, x, z, yaw)
  local before = {}
  for _, agent in ipairs(agents()) do before[agent.id] = true end
  stage(('return instance "characters/%s" { position = { %g, 0, %g }, rotation = { 0, %g, 0 } }'):format(template, x, z, yaw or 0))
  wait_frames(3)
  for _, agent in ipairs(agents()) do
    if not before[agent.id] then return agent.id end
  end
end

--- A pen of low walls, so that whatever is in it cannot run far but still sees out.
local function pen(x, z)
  stage(([[local function side(x, z, across) return object "Side" { position = { x, 0.6, z }, BoxCollider { size = { across and 9 or 1, 1.2, across and 1 or 9 } } } end
    return object "Pen" { position = { %g, 0, %g }, side(-4, 0), side(4, 0), side(0, -4, true), side(0, 4, true) }]]):format(x, z))
end

arena.enter()

-- Left alone, a hind grazes; she looks up at the hero far off, and bolts when he comes near.
arena.stand(-20, -55)
local deer = place("deer", -20, 10, 180)
wait_until(function() return get(deer).state:find "Graze" end, 15, "the deer to graze")
face(-20, 10)
move(0, 1)
wait_until(function() return get(deer).isFleeing end, 25, "the deer to bolt")
local near = distance_between(hero(), get(deer))
assert(near > 8, ("the deer let the hero come within %.1f m"):format(near))
move()
wait_until(function() return distance_between(hero(), get(deer)) > near + 8 end, 6, "the deer to run")
assert(get(deer).predator and not hero().in_combat, "a deer that runs from the hero is no fight of his")
wait_until(function() return not get(deer).isFleeing end, 30, "the deer to calm down")
destroy(deer)

-- Wolves run down a hare, which leaves its pelt; then they have nobody left to fight.
arena.stand(-50, -50)
local hare = place("hare", -10, 20)
foes.squad("Hunters", -10, 8, 0, { { "wolf" }, { "wolf", 3, -2 }, { "wolf", -3, -2 } }, "canFlee = false, maxFollowDistance = 0")
local pack = {}
for _, foe in ipairs(foes.all()) do
  if foe.name:find "Hunters" then pack[#pack + 1] = foe.id end
end
wait_until(function() return get(hare).isFleeing and get(hare).predator end, 6, "the hare to see the wolves")
wait_until(function() return get(pack[1]).opponent end, 4, "the wolves to give chase")
local bags = foes.full_bags()
wait_until(function() return get(hare).health <= 0 end, 90, "the wolves to catch the hare")
wait_until(function() return foes.full_bags() == bags + 1 end, 3, "the hare's pelt")
for _, wolf in ipairs(pack) do
  wait_until(function() return not get(wolf).isInCombat end, 30, "the hunt to end")
  destroy(wolf)
end

-- The hero's aim stays on the wolf he fights, though a penned stag is nearer and in front of him.
arena.stand(0, -5)
pen(0, 3)
local stag = place("stag", 0, 3)
wait_until(function() return get(stag).predator end, 5, "the stag to take fright")
foes.squad("Biter", 0, -12, 0, { { "wolf" } }, "canFlee = false, maxFollowDistance = 0")
local wolf = foes.all()[#foes.all()].id
wait_until(function() return hero().target == wolf end, 8, "the wolf to be the hero's target")
for _ = 1, 12 do
  look(40)
  wait(0.25)
  assert(hero().target ~= stag, "the stag took the hero's aim")
end
assert(hero().target == wolf, "the hero lost his aim")
keep_alive(true)
foes.attack(wolf, function() return get(wolf).health <= 0 end, 30, "the wolf to fall")

-- The hunter takes the stag, stunned, and its hide, meat and antler.
bags = foes.full_bags()
destroy_object "Pen(Clone)"
afflict(stag, "stun", 12)
foes.attack(stag, function() return get(stag).health <= 0 end, 30, "the stag to fall")
wait_until(function() return foes.full_bags() == bags + 1 end, 3, "the stag's bag")
local bag
for _, found in ipairs(objects "LootBag") do
  if not found.empty and distance_between(found, hero()) < 5 then bag = found end
end
walk_to(bag.x, bag.z - 0.8)
wait_until(function() return shows "Search" end, 3, "the bag's prompt")
press "Interact"
wait_until(function() return can_click "Take All" end, 3, "the bag's window")
click "Take All"
wait(0.3)
click "Close"
for _, key in ipairs { "deer_hide", "venison", "antler" } do
  assert(carried(key) == 1, "the hero carries no " .. key)
end
