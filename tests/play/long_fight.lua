-- Six bandits who fight back, and a hero who goes through all three classes with all their weapons and all thirty skills,
-- round after round: the pools of shots and effects stop growing.

local sparring = require "support/sparring"

local X, Z = -20, -30

-- Each weapon of the start kit with the skills that are cast with it.
local KITS = {
  { "sword", "Slasher", "Courage", "Life and Death", "Defence", "Spinner", "Shield Bash" },
  { "greatsword", "Heavy Smash", "Ground Breaker", "Execute" },
  { "bow", "Ice Shot", "Poison Shot", "Brave", "Rain of Arrows", "Deadly Shot", "Shackle", "Fire Shot" },
  { "rifle", "Precision Shot", "Blast", "Incinerate" },
  { "staff", "Fireball", "Shockwave", "Healing", "Protection", "Faith", "Ice Shatterer" },
  { "book", "Burn Down", "Lightning Strike", "Deep Burn", "Storm", "Sky on Fire" },
}
local SKILLS_A_ROUND = 2
local casts = {}

--- Casts the next skills of each kit in turn, between ordinary attacks.
local function round(index)
  -- Or the brawl drifts into the pool.
  teleport(X, Z)
  for _, kit in ipairs(KITS) do
    sparring.wield(kit[1])
    for turn = 1, SKILLS_A_ROUND do
      local name = kit[2 + ((index - 1) * SKILLS_A_ROUND + turn - 1) % (#kit - 1)]
      learn(name, 3)
      refill_energy()
      local cooldown = skill(name).cooldown
      press "Skill_0"
      wait(1.5)
      if skill(name).cooldown > cooldown then casts[name] = (casts[name] or 0) + 1 end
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
  round(index)
  sizes[index] = pooled_objects()
end
local blows = 0
for _, bandit in ipairs(partners()) do blows = blows + bandit.blows end
print(("%d blows; pooled objects after each round: %s"):format(blows, table.concat(sizes, " ")))
assert(blows > 200, "it was no fight")
for _, kit in ipairs(KITS) do
  for i = 2, #kit do assert(casts[kit[i]], kit[i] .. " was never cast") end
end
-- A rare pile-up still adds an object or two; the least leak would add one in each of the eight rounds.
assert(sizes[16] - sizes[8] < 8, "the pools are still growing")
pin_state()
