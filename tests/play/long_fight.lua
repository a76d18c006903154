-- Six bandits who fight back, and a hero who goes through all three classes with weapons and skills, round after round:
-- the pools of shots and effects stop growing.

local sparring = require "support/sparring"

local X, Z = -20, -30

local function round()
  -- Or the brawl drifts into the pool.
  teleport(X, Z)
  for _, weapon in ipairs { "sword", "bow", "staff" } do
    sparring.wield(weapon)
    for slot = 0, 2 do
      refill_energy()
      press("Skill_" .. slot)
      wait(1.5)
      for _ = 1, 3 do
        hold "Attack"
        wait(0.7)
        release "Attack"
        wait(0.2)
      end
    end
    wait(1)
  end
end

sparring.enter()
keep_alive(true)
for i = 1, 6 do spawn("Characters/Bandit", X + 6 * math.sin(i), Z + 6 * math.cos(i)) end
spar { health = 1000000 }

local sizes = {}
for index = 1, 16 do
  round()
  sizes[index] = pooled_objects()
end
local blows = 0
for _, bandit in ipairs(partners()) do blows = blows + bandit.blows end
print(("%d blows; pooled objects after each round: %s"):format(blows, table.concat(sizes, " ")))
assert(blows > 200, "it was no fight")
-- A rare pile-up still adds an object or two; the least leak would add one in each of the eight rounds.
assert(sizes[16] - sizes[8] < 8, "the pools are still growing")
