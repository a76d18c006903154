-- The practice ground's bandit comes back after its death, and its wolf strikes with tooth and claw and leaves a hidden corpse.
local sparring = require "support/sparring"

local function living(name)
  for _, fighter in ipairs(objects "GenericCharacter") do
    if fighter.name:find(name, 1, true) and fighter.health > 0 then return fighter end
  end
end

local function slay(name)
  wait_until(function()
    local foe = living(name)
    if not foe then return true end
    teleport(foe.x, foe.z - 2)
    sparring.cast "Shockwave"
    wait(1.5)
  end, 90, "the death of the " .. name)
end

load_scene "Sandbox_Combat"
wait_until(function() return hero() and hero().controllable end, 10, "a hero")
sparring.wield "staff"
learn("Shockwave", 3)

teleport(0, -20)
wait_until(function() return hero().health < hero().max_health end, 20, "a bite")
keep_alive(true)
slay "Clawed Wolf"
slay "Revenant"
assert(not living "Bandit")
local heir = wait_until(function() return living "Bandit" end, 5, "the bandit's return")
assert(math.abs(math.abs(heir.x) - 3) < 0.5, "it did not return at a post")
wait_until(function() return #objects "GenericCharacter" == 1 end, 10, "the corpses to go")
