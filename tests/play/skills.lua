-- Casts each of the thirty skills by its button at bandits, and checks what it does, what it costs and that it can be
-- cast again. With SKILL_PICTURES set to a folder, it leaves pictures of every cast there.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144

local damage, sparring = require "support/damage", require "support/sparring"

local RANK = 3
local CASTS_FOR_A_CHANCE = 25

-- Where the bandits stand. The first is the one that the hero faces; the last is out of every skill's reach.
local ASIDE = { 14, -4 }
local CLOSE = { { 0, 1.5 }, ASIDE }
local IN_REACH_AFTER_TWO_STAGGERS = { { 0, 1.1 }, ASIDE }
local AROUND = { { 0, 1.5 }, { 1, -3 }, ASIDE }
local FAR = { { 0, 8 }, ASIDE }
local PAIR = { { 0, 8 }, { 1.6, 8.5 }, ASIDE }
local FILE = { { 0, 4 }, { 0, 7 }, ASIDE }

--   blows      how many each bandit takes, as a number or a range; those not listed take none
--   hit, tick  the damage of each blow, as support/damage takes them; with both, the first blow is a hit
--   condition  what befalls the first `afflicted` bandits (one, unless given), and for how many seconds
--   raises     the statistic that it raises, by how much and for how many seconds
--   targeted   it needs a target, which an ordinary attack gives
local SKILLS = {
  { "Slasher", "sword", CLOSE, blows = { 3 }, hit = { harder = 80 } },
  { "Heavy Smash", "greatsword", AROUND, blows = { 1 }, hit = { harder = 170 }, condition = { "stunned", 4 }, afflicted = 2 },
  { "Courage", "sword", FAR, raises = { "AttackPower", 25, 30 } },
  { "Life and Death", "sword", FAR, raises = { "LifeOnHit", 10, 18 } },
  { "Ground Breaker", "greatsword", FILE, blows = { 1, 1 }, hit = { Magical = 60 }, condition = { "down", 3 }, afflicted = 2 },
  { "Execute", "greatsword", CLOSE, blows = { 1 }, hit = { harder = 160 } },
  { "Defence", "sword", FAR, raises = { "Armor", 500, 30 } },
  { "Spinner", "sword", IN_REACH_AFTER_TWO_STAGGERS, blows = { 3 }, hit = { Magical = 32 } },
  { "Shield Bash", "sword", CLOSE, blows = { 1 }, hit = { Magical = 70 } },

  { "Ice Shot", "bow", PAIR, blows = { 1 }, hit = { harder = 100 }, condition = { "frozen", 4 }, afflicted = 2 },
  { "Poison Shot", "bow", FAR, blows = { 7 }, hit = { harder = 70 }, tick = { Poison = 45 }, condition = { "poisoned", 6 } },
  { "Brave", "bow", FAR, raises = { "AttackPower", 25, 30 } },
  { "Rain of Arrows", "bow", PAIR, blows = { { 1, 31 }, { 0, 31 } }, hit = { Magical = 20 }, condition = { "stunned" }, targeted = true },
  { "Deadly Shot", "bow", FAR, blows = { 1 }, hit = { Magical = 140 } },
  { "Shackle", "bow", FAR, blows = { 1 }, hit = { Magical = 42 }, condition = { "stunned", 5 } },
  { "Fire Shot", "bow", FAR, blows = { 1 }, hit = { Fire = 64 } },
  { "Precision Shot", "rifle", FILE, blows = { 1 }, hit = { Magical = 72 }, condition = { "stunned", 3 } },
  { "Blast", "rifle", PAIR, blows = { 1, 1 }, hit = { Magical = 58 }, condition = { "slowed", 5 }, afflicted = 2 },
  { "Incinerate", "rifle", FILE, blows = { 1, 1 }, hit = { Magical = 100 } },

  { "Fireball", "staff", PAIR, blows = { 1 }, hit = { Fire = 70 } },
  { "Shockwave", "staff", AROUND, blows = { 1, 1 }, hit = { Magical = 42 }, condition = { "down", 3 }, afflicted = 2 },
  { "Healing", "staff", FAR, rank = 1, heals = 70 },
  { "Protection", "staff", FAR, raises = { "MagicResistance", 500, 30 } },
  { "Faith", "staff", FAR, raises = { "SpellPower", 25, 30 } },
  { "Ice Shatterer", "staff", FILE, blows = { 1, 1 }, hit = { Ice = 58 }, condition = { "frozen", 4 }, afflicted = 2 },
  { "Burn Down", "book", FAR, blows = { 6 }, hit = { Fire = 52 }, tick = { Fire = 52 }, condition = { "burning", 5 } },
  { "Lightning Strike", "book", PAIR, blows = { { 1, 18 }, { 0, 18 } }, hit = { Lightning = 40 }, targeted = true },
  -- Half of the bandit's 3090 health, over five seconds.
  { "Deep Burn", "book", FAR, blows = { 5 }, tick = { Fire = 309 }, condition = { "burning", 5 }, targeted = true },
  { "Storm", "book", PAIR, blows = { 6, 6 }, hit = { Ice = 32 }, condition = { "frozen" }, afflicted = 2, targeted = true },
  { "Sky on Fire", "book", PAIR, blows = { { 1, 36 }, { 0, 36 } }, hit = { Fire = 60 }, tick = { Fire = 54 },
    condition = { "burning" }, targeted = true },
}
assert(#SKILLS == 30)

local function take_aim()
  hold "Attack"
  wait(1)
  release "Attack"
  wait_until(function() return hero().in_combat end, 3, "a target")
  wait(1.5)
end

local function picture_times(case)
  if case.pictured or not os.getenv "SKILL_PICTURES" then return {} end
  case.pictured = true
  return { 0.45, 0.6, 0.75, 0.9, 1.1, 1.7 }
end

--- Lets the cast play out. Gives for each bandit its new `wounds` and the `seconds` that it suffered the condition, and
--- the most health that the hero gained in a frame.
local function watch(case)
  local name, condition = case[1], (case.condition or {})[1]
  local start, last, health, healed = now(), now(), hero().health, 0
  local before, seconds, pictures = partners(), {}, picture_times(case)
  wait_until(function()
    local lingering = false
    for i, bandit in ipairs(partners()) do
      seconds[i] = (seconds[i] or 0) + (bandit[condition] and now() - last or 0)
      lingering = lingering or bandit[condition]
    end
    last, health, healed = now(), hero().health, math.max(healed, hero().health - health)
    if pictures[1] and now() - start >= pictures[1] then
      screenshot(("%s/%s_%d.png"):format(os.getenv "SKILL_PICTURES", name:gsub(" ", ""), 7 - #pictures))
      table.remove(pictures, 1)
    end
    return now() - start > 2.5 and hero().controllable and not skill(name).busy and not lingering
  end, 15, name .. " to end")
  local bandits = partners()
  for i, bandit in ipairs(bandits) do
    bandit.wounds, bandit.seconds = { table.unpack(bandit.wounds, before[i].blows + 1) }, seconds[i]
  end
  return bandits, healed
end

local function check_wounds(case, bandit, index)
  local wanted = (case.blows or {})[index] or 0
  local least, most = table.unpack(type(wanted) == "table" and wanted or { wanted, wanted })
  assert(#bandit.wounds >= least and #bandit.wounds <= most, ("bandit %d took %d blows"):format(index, #bandit.wounds))
  for i, wound in ipairs(bandit.wounds) do
    local as_tick = case.tick and (i > 1 or not case.hit) and damage.is_tick(wound, case.tick, bandit)
    assert(as_tick or case.hit and damage.is_hit(wound, case.hit, bandit), ("blow %d cost bandit %d %d health"):format(i, index, wound))
  end
end

--- Gives whether everything that is left to chance came true.
local function check_bandits(case, bandits)
  assert(bandits[#bandits].seconds == 0, "it reached the bandit who stood aside")
  if case.blows and #bandits[1].wounds == 0 then return false end
  for i = 1, case.condition and (case.afflicted or 1) or 0 do
    local seconds, wanted = bandits[i].seconds, case.condition[2]
    if seconds == 0 then return false end
    assert(not wanted or math.abs(seconds - wanted) < 0.5, ("bandit %d was %s for %.1f s"):format(i, case.condition[1], seconds))
  end
  for i, bandit in ipairs(bandits) do check_wounds(case, bandit, i) end
  return true
end

local function check_refused_while_cooling(name)
  local cooldown = skill(name).cooldown
  refill_energy()
  press "Skill_0"
  wait(0.3)
  assert(skill(name).cooldown <= cooldown, "it was cast during its cooldown")
end

local function cast_once(case)
  local name = case[1]
  sparring.line_up(case[3], damage.RESISTS)
  wait_until(function() return skill(name).cooldown < 3 end, 60, "the cooldown")
  sparring.wield(case[2])
  if case.targeted then take_aim() end
  wait_until(function() return skill(name).cooldown == 0 end, 4, "the cooldown")
  if case.heals then hurt_hero(hero().health - 10) end

  local spent = sparring.cast(name)
  case.cast_at = now()
  assert(spent == skill(name).cost, "it cost " .. spent)
  assert(skill(name).cooldown > skill(name).full_cooldown - 0.2, "its cooldown did not start")
  local bandits, healed = watch(case)
  assert(not cast_leftovers(), cast_leftovers())
  if skill(name).cooldown > 0.5 then check_refused_while_cooling(name) end

  -- A tick of natural healing may fall in the same frame.
  if case.heals then assert(healed >= case.heals and healed < case.heals + 10, "it healed " .. healed) end
  if case.raises then assert(hero_stat(case.raises[1]) == case.base + case.raises[2], "the bonus is wrong") end
  return check_bandits(case, bandits)
end

local function try(case)
  sparring.wield(case[2])
  learn(case[1], case.rank or RANK)
  case.base = case.raises and hero_stat(case.raises[1])
  -- What depends on no chance must come true every time.
  local by_chance = case.condition or case.targeted
  local casts, held = 0, false
  while casts < 2 or not held do
    assert(casts < CASTS_FOR_A_CHANCE, "it never took hold")
    local worked = cast_once(case)
    assert(worked or by_chance, "it missed")
    held, casts = worked or held, casts + 1
  end
  if case.raises then
    wait_until(function() return hero_stat(case.raises[1]) == case.base end, 35, "the bonus to lapse")
    assert(math.abs(now() - case.cast_at - case.raises[3]) < 1, ("the bonus lasted %.1f s"):format(now() - case.cast_at))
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
