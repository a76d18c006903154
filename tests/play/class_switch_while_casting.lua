-- A class switch that is refused during a cast leaves the paid-for shot alone.

local sparring = require "support/sparring"

sparring.enter()
sparring.wield "staff"
learn("Fireball", 1)

local function damage(meddle)
  wait_until(function() return skill("Fireball").cooldown == 0 end, 60, "the cooldown")
  sparring.line_up { { 0, 6 } }
  refill_energy()
  press "Skill_0"
  wait(0.1)
  if meddle then press "CycleClass" end
  wait(3)
  assert(hero().class == "Mage")
  local lost = partners()[1].lost
  dismiss_partners()
  return lost
end

local undisturbed = damage(false)
assert(damage(true) > undisturbed / 2)
