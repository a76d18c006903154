-- The dragon: asleep until the hero comes near, then each of its five attacks, its fireball and its breath burning him,
-- a turn on another foe when it is hurt enough, and its death at the hero's hands. Two runs with one seed play alike.
-- run:
-- run: --fps 20
local KEYS = { "health", "isSleeping", "opponent", "distanceToOpponent", "healthPercentage", "nextTargetChangeHealth" }

local function dragon()
  for _, agent in ipairs(agents(table.unpack(KEYS))) do
    if agent.name:find "Cinderwing" then return agent end
  end
end

local seen = {}
local function note(d)
  local attack = d.state:match "Base%.Attack%.(%a+)"
  if attack then seen[attack] = true end
end

--- Waits for the dragon to play the attack, or either of a pair, calling `between` each frame until then.
local function await_attack(name, seconds, between)
  local names = type(name) == "table" and name or { name }
  local function any() return seen[names[1]] or seen[names[2] or names[1]] end
  local deadline = now() + seconds
  while not any() do
    if now() > deadline then error("the dragon never used " .. table.concat(names, " or "), 2) end
    local d = dragon()
    note(d)
    if between then between(d) end
    wait_frames(1)
  end
end

--- The point `distance` metres from the dragon, `bearing` degrees right of where it faces.
local function beside(d, bearing, distance)
  local yaw = math.rad(d.yaw + bearing)
  return d.x + distance * math.sin(yaw), d.z + distance * math.cos(yaw)
end

--- Keeps the hero at that bearing and distance from the dragon, so that it cannot turn to face him.
local function keep_at(bearing, distance)
  local last = -1
  return function(d)
    if now() - last < 0.5 or d.state ~= "Base.Locomotion" then return end
    last = now()
    teleport(beside(d, bearing, distance))
  end
end

load_scene "Sandbox_Dragon"
wait_until(function() return hero() and hero().controllable end, 20, "the hero")
keep_alive(true)

-- It lies asleep, and sleeps on while the hero is far off.
wait(2)
assert(dragon().state == "Base.Asleep.Sleeping" and dragon().isSleeping, dragon().state)
-- Wounds are dealt by the hundredth of its health.
local HUNDREDTH = dragon().health / 100

-- Coming near wakes it, and it stands and faces him.
teleport(0, 27)
wait_until(function() return dragon().state == "Base.WakeUp" end, 3, "the dragon to wake")
wait_until(function() return not dragon().isSleeping and dragon().opponent == "Player(Clone)" end, 6, "the dragon to fight")

-- Before it, its jaws; behind it and beside it, its tail.
await_attack("Bite", 15, keep_at(0, 6))
await_attack("TailRear", 20, keep_at(180, 7))
await_attack({ "TailRight", "TailLeft" }, 20, keep_at(90, 6.5))

local d
-- An outlaw comes to its lair. Each twentieth of its health that the dragon loses may turn it on another of its foes.
-- He stands stock-still, since an outlaw does not look out for dragons and would forget it again at once.
spar {}
teleport(beside(dragon(), 0, 9))
spawn("characters/bandit", beside(dragon(), 30, 11))
wait(0.5)
spar { still = true }
wait_until(function() return dragon().opponent == "Player(Clone)" end, 10, "the dragon to face the hero")
local changed = false
for _ = 1, 16 do
  d = dragon()
  wound(d.id, math.max(1, math.floor((d.healthPercentage - d.nextTargetChangeHealth + 1) * HUNDREDTH)))
  local deadline = now() + 2
  while now() < deadline and not changed do
    changed = dragon().opponent == "Bandit(Clone)"
    note(dragon())
    wait_frames(1)
  end
  if changed then break end
end
assert(changed, "the dragon never turned on the outlaw")
-- The outlaw walks off; gone, he leaves the dragon to the hero once more.
destroy_object "Bandit(Clone)"
wait_until(function() return dragon().opponent == "Player(Clone)" end, 10, "the dragon to turn back on the hero")

-- Its wounds bring on its special attacks, one for each tenth of its health: the fireball at any range, the fire and
-- the spin only near.
local function wounding(bearing, distance)
  local keep = keep_at(bearing, distance)
  local last = now()
  return function(d)
    keep(d)
    if d.state == "Base.Locomotion" and now() - last > 2 and d.healthPercentage > 15 then
      last = now()
      wound(d.id, math.floor(10 * HUNDREDTH))
    end
  end
end
--- Its fire burns: the hero goes unhealed from the start of a fresh throw or breath until the fire has hurt him.
local function burns(name, seconds, between)
  seen[name] = nil
  await_attack(name, seconds, between)
  keep_alive(false)
  local health = hero().health
  wait_until(function() return hero().health < health end, 4, "the dragon's " .. name .. " to burn the hero")
  keep_alive(true)
end
burns("Fireball", 40, wounding(0, 20))
burns("FireBreath", 60, wounding(0, 8))
await_attack("TailAround", 60, wounding(0, 8))

-- Brought low, it falls to the hero's own sword.
d = dragon()
wound(d.id, math.max(0, math.floor(d.healthPercentage * HUNDREDTH) - 60))
wait_until(function()
  local d = dragon()
  face(d.x, d.z)
  local near = math.sqrt((hero().x - d.x) ^ 2 + (hero().z - d.z) ^ 2) < 4.5
  move(0, near and 0 or 1)
  if near then use "Attack" end
  return d.health <= 0
end, 40, "the hero to slay the dragon")
move()
wait_until(function() return dragon().state == "Base.Die" end, 3, "the dragon to die")
wait(3)
print(("the dragon fell at %.1f s; state %s"):format(now(), state_hash()))
if STAGE == "again" then
  assert(recall "hash" == tostring(state_hash()), "the same seed fought the dragon another way")
else
  remember("hash", tostring(state_hash()))
  run_again "again"
end
