-- Each stroke and each shot of every weapon hurts the bandit before the hero once, and of two side by side nobody twice.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144

local sparring = require "support/sparring"

-- Where the bandits stand: alone, and side by side, where the stroke or the shot goes.
local NEAR = { { { 0, 1.3 } }, { { -0.3, 1.3 }, { 0.4, 1.5 } } }
local FAR = { { { 0, 8 } }, { { -0.3, 8 }, { 0.4, 8.3 } } }
local STROKES = 3

local function draw()
  if hero().state == "Combat" then return end
  press "SheatheWeapon"
  wait_until(function() return hero().state == "Combat" end, 3, "a drawn weapon")
  wait(0.8)
end

local function strike(weapon, line_ups)
  for _, places in ipairs(line_ups) do
    for stroke = 1, STROKES do
      sparring.line_up(places)
      draw()
      press "Attack"
      wait(2)
      local blows = 0
      for _, bandit in ipairs(partners()) do
        assert(bandit.blows <= 1, ("stroke %d of the %s hurt a bandit %d times"):format(stroke, weapon, bandit.blows))
        blows = blows + bandit.blows
      end
      assert(blows > 0, ("stroke %d of the %s hurt nobody of %d"):format(stroke, weapon, #places))
    end
  end
end

sparring.enter()
keep_alive(true)
for _, case in ipairs { { "sword", NEAR }, { "greatsword", NEAR }, { "bow", FAR }, { "rifle", FAR }, { "staff", FAR },
                        { "book", FAR } } do
  sparring.wield(case[1])
  strike(hero().weapon, case[2])
end
-- And what the start kit lacks.
for _, case in ipairs { { "Warrior", "twin_cutlasses" }, { "Warrior", "fists" }, { "Ranger", "fists" } } do
  sparring.become(case[1])
  wield(case[2])
  wait(1)
  strike(case[2], NEAR)
end
