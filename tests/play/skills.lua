-- Casts each of the thirty skills by its button at bandits, and checks what it does, what it costs and that it can be
-- cast again. With SKILL_PICTURES set to a folder, it leaves pictures of every cast there.
-- run: --fps 60
-- run: --fps 15

local sparring = require "support/sparring"

local RANK = 3
local CASTS_FOR_A_CHANCE = 6

-- Where the bandits stand. The first is the one that the hero faces; the last is out of every skill's reach.
local ASIDE = { 14, -4 }
local CLOSE = { { 0, 1.5 }, ASIDE }
local AROUND = { { 0, 1.5 }, { 1, -3 }, ASIDE }
local FAR = { { 0, 8 }, ASIDE }
local PAIR = { { 0, 8 }, { 1.6, 8.5 }, ASIDE }
local FILE = { { 0, 4 }, { 0, 7 }, ASIDE }

--   blows      how many each bandit takes, as a number or a range; those not listed take none
--   condition  what befalls the first `afflicted` bandits (one, unless given), sooner or later if it is by chance
--   raises     the statistic that it raises, and by how much
--   targeted   it needs a target, which an ordinary attack gives
local SKILLS = {
  { "Slasher", "sword", CLOSE, blows = { 3 } },
  { "Heavy Smash", "greatsword", AROUND, blows = { 1 }, condition = "stunned", afflicted = 2 },
  { "Courage", "sword", FAR, raises = { "AttackPower", 25 } },
  { "Life and Death", "sword", FAR, raises = { "LifeOnHit", 10 } },
  { "Ground Breaker", "greatsword", FILE, blows = { 1, 1 }, condition = "down", afflicted = 2 },
  { "Execute", "greatsword", CLOSE, blows = { 1 } },
  { "Defence", "sword", FAR, raises = { "Armor", 500 } },
  { "Spinner", "sword", CLOSE, blows = { 3 } },
  { "Shield Bash", "sword", CLOSE, blows = { 1 } },

  { "Ice Shot", "bow", PAIR, blows = { 1 }, condition = "frozen", afflicted = 2 },
  { "Poison Shot", "bow", FAR, blows = { 7 }, condition = "poisoned" },
  { "Brave", "bow", FAR, raises = { "AttackPower", 25 } },
  { "Rain of Arrows", "bow", PAIR, blows = { { 3, 30 }, { 0, 20 } }, condition = "stunned", targeted = true },
  { "Deadly Shot", "bow", FAR, blows = { 1 } },
  { "Shackle", "bow", FAR, blows = { 1 }, condition = "stunned" },
  { "Fire Shot", "bow", FAR, blows = { 1 } },
  { "Precision Shot", "rifle", FILE, blows = { 1 }, condition = "stunned" },
  { "Blast", "rifle", PAIR, blows = { 1, 1 }, condition = "slowed", afflicted = 2 },
  { "Incinerate", "rifle", FILE, blows = { 1, 1 } },

  { "Fireball", "staff", PAIR, blows = { 1 } },
  { "Shockwave", "staff", AROUND, blows = { 1, 1 }, condition = "down", afflicted = 2 },
  { "Healing", "staff", FAR, heals = true },
  { "Protection", "staff", FAR, raises = { "MagicResistance", 500 } },
  { "Faith", "staff", FAR, raises = { "SpellPower", 25 } },
  { "Ice Shatterer", "staff", FILE, blows = { 1, 1 }, condition = "frozen", afflicted = 2 },
  { "Burn Down", "book", FAR, blows = { 6 }, condition = "burning" },
  { "Lightning Strike", "book", PAIR, blows = { { 2, 18 }, { 0, 12 } }, targeted = true },
  { "Deep Burn", "book", FAR, blows = { 5 }, condition = "burning", targeted = true },
  { "Storm", "book", PAIR, blows = { 6, 6 }, condition = "frozen", afflicted = 2, targeted = true },
  { "Sky on Fire", "book", PAIR, blows = { { 1, 30 }, { 0, 30 } }, condition = "burning", targeted = true },
}
assert(#SKILLS == 30)

local function take_aim()
  hold "Attack"
  wait(1)
  release "Attack"
  wait_until(function() return hero().in_combat end, 3, "a target")
  wait(1.5)
end

--- Lets the cast play out. Gives the blows that each bandit took, and those who suffered the condition.
local function watch(case, name)
  local before, afflicted, start = partners(), {}, now()
  local pictures = os.getenv "SKILL_PICTURES" and not case.pictured and { 0.45, 0.6, 0.75, 0.9, 1.1, 1.7 } or {}
  case.pictured = true
  wait_until(function()
    local lingering = false
    for i, bandit in ipairs(partners()) do
      afflicted[i] = afflicted[i] or bandit[case.condition or "burning"]
      lingering = lingering or bandit.burning or bandit.poisoned
    end
    if pictures[1] and now() - start >= pictures[1] then
      screenshot(("%s/%s_%d.png"):format(os.getenv "SKILL_PICTURES", name:gsub(" ", ""), 7 - #pictures))
      table.remove(pictures, 1)
    end
    return now() - start > 2.5 and hero().controllable and not skill(name).busy and not lingering
  end, 15, name .. " to end")

  local blows = {}
  for i, bandit in ipairs(partners()) do blows[i] = bandit.blows - before[i].blows end
  return blows, afflicted
end

local function check_blows(case, blows)
  for i, count in ipairs(blows) do
    local wanted = (case.blows or {})[i] or 0
    local least, most = table.unpack(type(wanted) == "table" and wanted or { wanted, wanted })
    assert(count >= least and count <= most, ("bandit %d took %d blows"):format(i, count))
  end
end

--- Gives whether everything that is left to chance came true.
local function cast_once(case)
  local name = case[1]
  sparring.line_up(case[3])
  wait_until(function() return skill(name).cooldown < 3 end, 60, "the cooldown")
  sparring.wield(case[2])
  if case.targeted then take_aim() end
  wait_until(function() return skill(name).cooldown == 0 end, 4, "the cooldown")
  if case.heals then hurt_hero(hero().health - 10) end

  local spent = sparring.cast(name)
  assert(spent == skill(name).cost, "it cost " .. spent)
  assert(skill(name).cooldown > skill(name).full_cooldown - 0.2, "its cooldown did not start")
  local blows, afflicted = watch(case, name)
  assert(not cast_leftovers(), cast_leftovers())

  local cooldown = skill(name).cooldown
  refill_energy()
  press "Skill_0"
  wait(0.3)
  assert(skill(name).cooldown <= cooldown, "it was cast during its cooldown")

  if case.heals then assert(hero().health == hero().max_health, "it did not heal") end
  if case.raises then assert(hero_stat(case.raises[1]) == case.base + case.raises[2], "the bonus is wrong") end
  local wanted = case.condition and (case.afflicted or 1) or 0
  assert(not afflicted[#blows], "it reached the bandit who stood aside")
  for i = 1, wanted do
    if not afflicted[i] then return false end
  end
  check_blows(case, blows)
  return true
end

local function try(case)
  sparring.wield(case[2])
  learn(case[1], RANK)
  case.base = case.raises and hero_stat(case.raises[1])
  local casts, held = 0, false
  while casts < 2 or not held do
    assert(casts < CASTS_FOR_A_CHANCE, "nobody was ever " .. tostring(case.condition))
    held, casts = cast_once(case) or held, casts + 1
  end
  if case.raises then
    wait_until(function() return hero_stat(case.raises[1]) == case.base end, 35, "the bonus to lapse")
  end
end

sparring.enter()
local only, failures = os.getenv "SKILL", {}
for _, case in ipairs(SKILLS) do
  if not only or only:find(case[1], 1, true) then
    local ok, problem = pcall(try, case)
    if not ok then failures[#failures + 1] = case[1] .. ": " .. problem end
  end
end
assert(#failures == 0, "\n" .. table.concat(failures, "\n"))
