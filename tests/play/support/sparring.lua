-- Sets up the hero and some bandits in the arena for the combat scripts.

local sparring = {}

local CLASSES = { sword = "Warrior", greatsword = "Warrior", bow = "Ranger", rifle = "Ranger", staff = "Mage", book = "Mage" }
-- The start kit's weapons, one of each pair in hand and the other for the quick swap.
local ITEMS = {
  sword = "short_sword", greatsword = "iron_greatsword", bow = "hunting_bow", rifle = "old_musket",
  staff = "apprentice_staff", book = "primer_of_sparks",
}

function sparring.enter()
  load_scene "Sandbox_Arena"
  wait_until(function() return hero() and hero().controllable end, 10, "a hero")
end

function sparring.become(class)
  wait_until(function()
    if hero().class ~= class then press("Class_" .. class) end
    return hero().class == class
  end, 5, "the " .. class)
end

--- Takes up one of the start kit's weapons and draws it.
function sparring.wield(weapon)
  sparring.become(CLASSES[weapon])
  wait(0.3)
  -- A swap is refused while the hero is busy, as at the end of a cast.
  for _ = 1, 4 do
    if hero().weapon == ITEMS[weapon] then break end
    press "QuickSwapWeapons"
    wait(1.8)
  end
  assert(hero().weapon == ITEMS[weapon], "the hero holds the " .. hero().weapon .. ", not the " .. ITEMS[weapon])
  -- Left in peace, the hero may just be putting it away.
  wait_until(function() return not hero().arms:find("Sheathe", 1, true) end, 3, "idle arms")
  if hero().state ~= "Combat" then
    press "SheatheWeapon"
    wait_until(function() return hero().state == "Combat" end, 3, "a drawn weapon")
    wait(0.8)
  end
end

--- Puts the hero at the origin, looking along +Z, before bandits that stand still at the places { x, z }.
function sparring.line_up(places, resists)
  dismiss_partners()
  teleport(0, 0)
  face(0, 50)
  for _, place in ipairs(places) do spawn("Characters/Bandit", place[1], place[2]) end
  spar { health = 3000, still = true, resists = resists }
  wait(0.3)
end

--- Presses the skill's button and waits for the cast to begin. Gives the energy that it took.
function sparring.cast(name)
  wait_until(function() return skill(name).cooldown == 0 end, 60, name .. " to be ready")
  refill_energy()
  local energy = hero().energy
  hold "Skill_0"
  wait_until(function() return skill(name).cooldown > 0 end, 1, name .. " to begin")
  local spent = energy - hero().energy
  release "Skill_0"
  return spent
end

return sparring
