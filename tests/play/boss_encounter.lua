-- Emberback sleeps in the beast's lair until the hero comes within its reach. Then it hunts him, stamps the dust up and
-- throws fire at him from afar; when he leaves the lair it goes back to sleep, and the fight is over for him.
local beasts = require "support/beasts"
local world = require "support/world"

local LAIR = { 160, 1880 }

local function offset() return world_offset() or { x = 0, z = 0 } end
local function lair(east, north) return { x = LAIR[1] + east + offset().x, z = LAIR[2] + north + offset().z } end


local function fireballs() return #objects "DragonFireballStatus" end

new_game()
world.clear_enemies()
load_scene "Level_Highlands"
wait_until(function() return hero() and hero().controllable end, 30, "the hero in the highlands")
keep_alive(true)

world.go(LAIR[1] - 40, LAIR[2] - 30)
wait(1)
assert(not beasts.named "Emberback", "it sleeps while the hero is away")

-- The bears of the lair would join in: they go first.
local spot = lair(-2, -10)
teleport(spot.x, spot.z)
wait(3)
for _, bear in ipairs(creatures()) do if bear.name ~= "Emberback" then wound(bear.id, 100000) end end
local boss = beasts.await("Emberback", function(it) return it.target end, 5, "Emberback to wake and go for the hero")
wait_until(function() return hero().in_combat end, 2, "the hero to be in a fight")
assert(engagement().target == "Emberback", "the hero faces Emberback")

-- From afar, it throws fire: the hero keeps backing off to 12 m, where it cannot reach him.
local thrown = false
for _ = 1, 10 do
  local it = beasts.named "Emberback"
  local dx, dz = spot.x - it.x, spot.z - it.z
  local length = math.max(0.1, math.sqrt(dx * dx + dz * dz))
  teleport(it.x + dx / length * 12, it.z + dz / length * 12)
  for _ = 1, 30 do
    wait_frames(2)
    thrown = thrown or fireballs() > 0
  end
  if thrown then break end
end
assert(thrown, "it threw no fire")
boss = beasts.named "Emberback"

-- Leaving the lair ends it all.
local away = lair(-8, -40)
teleport(away.x, away.z)
wait(0.5)
assert(not beasts.named "Emberback", "it goes back to sleep")
assert(not hero().in_combat, "the hero's fight is over")
assert(engagement().enemies == 0, "nobody is left registered against the hero")

-- Coming back wakes the same beast.
teleport(spot.x, spot.z)
beasts.await("Emberback", function(it) return it.id == boss.id end, 2, "Emberback to wake again")
