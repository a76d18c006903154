-- What a blow ought to cost a sparring partner, worked out here from the rules and not by the game's own code.
local damage = {}

--- They differ, so that damage of the wrong kind shows.
damage.RESISTS = { Magical = 60, Fire = 15, Ice = 30, Lightning = 45 }

local KINDS = { "Physical", "Magical", "Fire", "Ice", "Earth", "Lightning" }

local function curve(resistance) return math.max(1, math.floor(100 * resistance / (resistance + 500))) end

local function reduction(kind, victim)
  if kind == "Physical" then return curve(victim.armor) end
  return curve(victim.magic_resistance) + (kind ~= "Magical" and damage.RESISTS[kind] or 0)
end

--- `bound` is 1 for the weakest roll of the weapon and 2 for the strongest.
local function blow(hit, victim, bound)
  local weapon, total = weapon_damage(), 0
  for _, kind in ipairs(KINDS) do
    local power = hero_stat(kind == "Physical" and "AttackPower" or "SpellPower")
    local function empowered(base) return base + math.floor(base * power / 10) end
    local raw = empowered(weapon[kind] and weapon[kind][bound] or hero_stat(kind .. "Damage")) + empowered(hit[kind] or 0)
    total = total + math.floor(raw * (100 - reduction(kind, victim)) / 100)
  end
  return math.floor(total * (100 + (hit.harder or 0)) / 100)
end

--- Whether `wound` can be the hero's weapon damage with the `hit`'s base damages by kind, and `harder` percent on top.
function damage.is_hit(wound, hit, victim)
  for _, factor in ipairs { 1, 1 + hero_stat "CriticalDamage" / 100 } do
    if wound >= (blow(hit, victim, 1) - 1) * factor and wound <= (blow(hit, victim, 2) + 1) * factor then return true end
  end
  return false
end

--- Whether `wound` is one second of a `tick` of { Fire = n } or { Poison = n }.
function damage.is_tick(wound, tick, victim)
  local resistance = tick.Fire and reduction("Fire", victim) or 0
  return math.abs(wound - (tick.Fire or tick.Poison) * (100 - curve(resistance)) / 100) <= 1
end

return damage
