-- A cast of any of the thirty skills that is cut off, at its start or after its blow, locks nothing and leaves nothing
-- behind.
-- run: --fps 60
-- run: --fps 15

local sparring = require "support/sparring"

-- Each with a weapon of the start kit that it can be cast with.
local SKILLS = {
  { "Slasher", "sword" }, { "Heavy Smash", "greatsword" }, { "Courage", "sword" }, { "Life and Death", "sword" },
  { "Ground Breaker", "greatsword" }, { "Execute", "greatsword" }, { "Defence", "sword" }, { "Spinner", "sword" },
  { "Shield Bash", "sword" },
  { "Ice Shot", "bow" }, { "Poison Shot", "bow" }, { "Brave", "bow" }, { "Rain of Arrows", "bow" }, { "Deadly Shot", "bow" },
  { "Shackle", "bow" }, { "Fire Shot", "bow" }, { "Precision Shot", "rifle" }, { "Blast", "rifle" }, { "Incinerate", "rifle" },
  { "Fireball", "staff" }, { "Shockwave", "staff" }, { "Healing", "staff" }, { "Protection", "staff" }, { "Faith", "staff" },
  { "Ice Shatterer", "staff" }, { "Burn Down", "book" }, { "Lightning Strike", "book" }, { "Deep Burn", "book" },
  { "Storm", "book" }, { "Sky on Fire", "book" },
}
assert(#SKILLS == 30)

local SAVED_AT = { -8, -8 }

local function leave_the_fight()
  dismiss_partners()
  wait_until(function() return not hero().in_combat end, 15, "the fight to end")
end

local INTERRUPTIONS = {
  -- It is refused for the first second of a cast, and then comes in the middle of most animations.
  ["a class switch"] = function()
    local class = hero().class
    wait_until(function()
      press "CycleClass"
      return hero().class ~= class
    end, 10, "the switch")
  end,
  ["a class's own button"] = function()
    local class = hero().class
    local other = class == "Mage" and "Warrior" or "Mage"
    wait_until(function()
      press("Class_" .. other)
      return hero().class == other
    end, 10, "the switch")
  end,
  ["a death"] = function()
    local class = hero().class
    hurt_hero(hero().health)
    wait_until(function() return hero().class ~= class end, 10, "another class to take over")
  end,
  ["water"] = function()
    teleport(50, 40)
    wait_until(function() return hero().state == "Swimming" end, 5, "a swim")
    wait(1)
    teleport(0, 0)
    wait_until(function() return hero().state ~= "Swimming" end, 5, "dry land")
  end,
  ["a scene change"] = sparring.enter,
  -- Of the game saved when the script began, which knew none of the skills, and where the hero stood aside.
  ["a quick load"] = function()
    press "Quickload"
    wait_until(function() return hero() and hero().x < SAVED_AT[1] / 2 end, 10, "the game to load")
    -- The restored hero has control for a frame before the loading screen lifts.
    wait(0.5)
    wait_until(function() return hero().controllable end, 10, "control")
  end,
}

local function try(name, weapon, interrupt, delay)
  sparring.wield(weapon)
  learn(name, 1)
  wait_until(function() return skill(name).cooldown == 0 end, 60, "the cooldown")
  sparring.line_up { { 0, 1.6 } }
  sparring.wield(weapon)
  sparring.cast(name)
  wait(delay)
  interrupt()
  wait_until(function() return not skill(name).busy and hero().controllable end, 10, "the cast to end")
  leave_the_fight()

  learn(name, 1)
  sparring.wield(weapon)
  assert(not cast_leftovers(), cast_leftovers())
  wait_until(function() return skill(name).cooldown == 0 end, 60, "the cooldown")
  sparring.wield(weapon)
  sparring.cast(name)
  wait(2.5)
end

sparring.enter()
teleport(SAVED_AT[1], SAVED_AT[2])
wait(0.5)
press "Quicksave"
wait(1)
local failures = {}
for turn, cause in ipairs { "a class switch", "a class's own button", "a death", "water", "a scene change", "a quick load" } do
  for index, case in ipairs(SKILLS) do
    local ok, problem = pcall(try, case[1], case[2], INTERRUPTIONS[cause], (index + turn) % 2 == 0 and 0.1 or 0.7)
    if not ok then failures[#failures + 1] = ("%s, cut off by %s: %s"):format(case[1], cause, problem) end
  end
end
assert(#failures == 0, "\n" .. table.concat(failures, "\n"))
