-- Builds one record of the skill database from a short description.

local args = require "lib/args"
local P, F = require "lib/palette", require "lib/figures"
local casts = require "lib/skill_casts"

local RANKS = 3
--- The first ranks come at levels 1 to 14. The later ones are spread between the levels given for the earliest and
--- the latest skill: a skill of the first levels gains its second rank while the valley is still being cleared, and
--- the last ranks of all skills come one after another up to the highest level.
local FIRST_LEVELS = { 1, 14 }
local LATER_RANK_LEVELS = { [2] = { 3, 20 }, [3] = { 10, 30 } }

local function rank_level(skill, index)
  if index == 1 then return skill.level end
  local earliest, latest = table.unpack(LATER_RANK_LEVELS[index])
  local share = (skill.level - FIRST_LEVELS[1]) / (FIRST_LEVELS[2] - FIRST_LEVELS[1])
  return math.floor(earliest + share * (latest - earliest) + 0.5)
end
local ENERGY_PER_RANK = 8
local NEEDS = { Sword = "Sword", Shield = "Sword and shield", Bow = "Bow", Rifle = "Rifle", Staff = "Staff or book" }
local CENTER = { 32, 32 }

--- The glyphs of an icon on a plate. Every other one is paler, so that overlapping ones stand apart.
local function icon(plate, color, glyphs)
  local dark = P.mix(P.ink, color, 0.16)
  local figures = {
    with(plate, { color = P.mix(P.ink, color, 0.34), bottomColor = dark }),
    with(plate, { color = P.alpha(color, 0.8), stroke = 1.5 }),
  }
  for i, glyph in ipairs(glyphs) do
    for _, figure in ipairs(glyph) do
      local painted = with(figure, { color = figure.hollow and dark or P.mix(color, P.white, i % 2 == 0 and 0.75 or 0.15) })
      painted.hollow = nil
      figures[#figures + 1] = painted
    end
  end
  return Sprite { size = { 64, 64 }, figures = figures }
end

local function describe(skill, fields, energy)
  local text = skill.text:gsub("{(%w+)}", function(field) return assert(fields[field], field) end):gsub("([Aa]) 8", "%1n 8")
  local needs = skill.weapons and NEEDS[skill.weapons[1]] .. " in hand; " or ""
  return string.format("%s\n%s%d energy; ready again after %g s.", text, needs, energy, skill.cooldown)
end

local function rank(skill, index)
  local fields = with(skill.shared, {})
  for field, by_rank in pairs(skill.ranks) do fields[field] = by_rank[index] end
  local level = rank_level(skill, index)
  local energy = skill.energy + (index - 1) * ENERGY_PER_RANK
  return {
    template = skill.class(fields),
    stats = describe(skill, fields, energy),
    cooldown = skill.cooldown,
    energyCost = energy,
    requiredLevel = level,
    price = 20 * level + 60 * (index - 1) + 10,
  }
end

--- `skill` holds
---   name, text   what the player reads; {field} in the text is that field's value at each rank
---   class        its SkillInstance class; `shared` holds the fields of all ranks, `ranks` one value for each
---   level        the level of the first rank; skills of level 1 are known from the start
---   weapons      the weapon kinds that allow it, which must then be drawn; any when left out
---   color, glyphs, energy, cooldown
return function(player_class, cast, skill)
  args.check(skill, "a skill", "name text class shared ranks level weapons color glyphs energy cooldown")
  local ranks = {}
  for index = 1, RANKS do ranks[index] = rank(skill, index) end
  return {
    name = skill.name,
    id = casts.by_name[cast].id,
    animationID = casts.by_name[cast].id,
    playerClass = player_class,
    skillWindowIcon = icon(F.rect { center = CENTER, size = { 61, 61 }, radius = 9 }, skill.color, skill.glyphs),
    screenSlotIcon = icon(F.circle { center = CENTER, radius = 30.5 }, skill.color, skill.glyphs),
    startUnlocked = skill.level == 1,
    onlyInCombat = skill.weapons ~= nil,
    requiredWeapon = skill.weapons or {},
    ranks = ranks,
  }
end
