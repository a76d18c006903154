-- The Ranger's skills. Saves keep ranks by position in this list: only ever append.

local P, p, G = require "lib/palette", require "lib/particles", require "lib/skills/glyphs"
local at = G.place

local function skill(cast, description) return require("lib/skills/skill")("Ranger", cast, description) end

local BOW, RIFLE = { "Bow" }, { "Rifle" }

--- An arrow with a sign on its head.
local function tipped(sign) return { at(sign, 39, 39, 0.62), at(G.arrow, 29, 29, 0.85, -45) } end

return {
  skill("IceShot", {
    name = "Ice Shot", class = IceShot, level = 1, energy = 20, cooldown = 9, weapons = BOW,
    text = "An arrow {damageMultiplier}% stronger, with a {chanceToFreeze}% chance to freeze each enemy near its mark for {freezeDuration} s.",
    ranks = { damageMultiplier = { 30, 60, 100 }, chanceToFreeze = { 70, 85, 100 }, freezeDuration = { 2.5, 3, 4 } },
    shared = {
      areaOfEffect = 3, areaOfEffectMask = { "Hitbox" }, iceMaterial = "materials/ice",
      attackPrefab = "projectiles/skills/ice_shot", impactEffectPrefab = "effects/skills/ice_shot",
    },
    color = P.mix(P.ice, P.sky, 0.3), glyphs = tipped(G.snowflake),
  }),
  skill("Brave", {
    name = "Brave", class = Brave, level = 1, energy = 20, cooldown = 30,
    text = "A steady heart raises attack power by {attackPowerBonus} for {duration} s.",
    ranks = { attackPowerBonus = { 6, 14, 25 }, duration = { 20, 25, 30 } },
    shared = { effectPrefab = "effects/skills/brave" },
    color = p.wind[2], glyphs = { G.ring, at(G.chevrons, 32, 32, 0.7) },
  }),
  skill("FireShot", {
    name = "Fire Shot", class = FireShot, level = 1, energy = 15, cooldown = 6, weapons = BOW,
    text = "A burning arrow with {damage} fire damage.",
    ranks = { damage = { 16, 36, 64 } },
    shared = { attackPrefab = "projectiles/skills/fire_shot", impactEffectPrefab = "effects/skills/fire_shot" },
    color = P.fire, glyphs = tipped(G.flame),
  }),
  skill("PoisonShot", {
    name = "Poison Shot", class = PoisonShot, level = 2, energy = 15, cooldown = 8, weapons = BOW,
    text = "An arrow {damageMultiplier}% stronger, with a {chanceToPoison}% chance to poison for {poisonDamagePerSecond} a second over {poisonDuration} s.",
    ranks = { damageMultiplier = { 20, 40, 70 }, chanceToPoison = { 80, 90, 100 }, poisonDamagePerSecond = { 6, 20, 45 } },
    shared = {
      poisonDuration = 6, fallbackPoisonEffectPrefab = "effects/poisoned",
      attackPrefab = "projectiles/skills/poison_shot", impactEffectPrefab = "effects/skills/poison_shot",
    },
    color = P.poison, glyphs = tipped(G.drop),
  }),
  skill("PrecisionShot", {
    name = "Precision Shot", class = PrecisionShot, level = 3, energy = 20, cooldown = 9, weapons = RIFLE,
    text = "A bullet with {damage} magical damage and a {chanceToStun}% chance to stun for {stunDuration} s.",
    ranks = { damage = { 20, 42, 72 }, chanceToStun = { 60, 75, 90 }, stunDuration = { 2, 2.5, 3 } },
    shared = {
      attackPrefab = "projectiles/skills/precision_shot", impactEffectPrefab = "effects/skills/precision_shot",
      fallbackStunEffectPrefab = "effects/stunned",
    },
    color = P.flame, glyphs = { G.sights },
  }),
  skill("Shackle", {
    name = "Shackle", class = Shackle, level = 4, energy = 25, cooldown = 12, weapons = BOW,
    text = "An arrow with {damage} magical damage and a {chanceToStun}% chance to bind its mark for {stunDuration} s.",
    ranks = { damage = { 10, 24, 42 }, chanceToStun = { 80, 90, 100 }, stunDuration = { 3, 4, 5 } },
    shared = { attackPrefab = "projectiles/skills/shackle", fallbackStunEffectPrefab = "effects/skills/shackled" },
    color = p.arcane[2], glyphs = { at(G.link, 22, 22, 1), G.link, at(G.link, 42, 42, 1) },
  }),
  skill("Blast", {
    name = "Blast", class = Blast, level = 6, energy = 30, cooldown = 12, weapons = RIFLE,
    text = "An exploding bullet: {damage} magical damage all round its mark, and a {chanceToSlowDown}% chance to slow by {slowDownPercentage}%.",
    ranks = { damage = { 16, 34, 58 }, chanceToSlowDown = { 70, 85, 100 }, slowDownPercentage = { 40, 50, 60 } },
    shared = {
      slowDownDuration = 5, areaOfEffect = 4, areaOfEffectMask = { "Hitbox" },
      attackPrefab = "projectiles/skills/blast", impactEffectPrefab = "effects/skills/blast",
    },
    color = P.autumn, glyphs = { G.burst, at(G.burst, 32, 32, 0.5, 20) },
  }),
  skill("RainOfArrows", {
    name = "Rain of Arrows", class = RainOfArrows, level = 8, energy = 45, cooldown = 20, weapons = BOW,
    text = "Arrows fall round your target for {spellDuration} s, each with {damage} extra damage and a {chanceToStun}% chance to stun.",
    ranks = { damage = { 4, 10, 20 }, chanceToStun = { 20, 30, 40 }, spellDuration = { 3, 3.5, 4 } },
    shared = {
      stunDuration = 1.5, arrowSpawnRadius = 3.5, arrowSpawnHeight = 7, arrowSpawnInterval = 0.13,
      arrowPrefab = "projectiles/skills/rain_arrow", fallbackStunEffectPrefab = "effects/stunned",
    },
    color = P.straw, glyphs = { at(G.arrow, 19, 37, 0.62, 170), at(G.arrow, 32, 29, 0.8, 170), at(G.arrow, 45, 35, 0.62, 170) },
  }),
  skill("Incinerate", {
    name = "Incinerate", class = Incinerate, level = 11, energy = 35, cooldown = 12, weapons = RIFLE,
    text = "A white-hot bullet that passes through every enemy in its line, with {damage} magical damage to each.",
    ranks = { damage = { 38, 64, 100 } },
    shared = { attackPrefab = "projectiles/skills/incinerate", impactEffectPrefab = "effects/skills/incinerate" },
    color = P.fire, glyphs = { at(G.flame, 22, 35, 0.55), at(G.slash, 32, 30, 1.1, 90), at(G.flame, 43, 35, 0.55) },
  }),
  skill("DeadlyShot", {
    name = "Deadly Shot", class = DeadlyShot, level = 14, energy = 40, cooldown = 15, weapons = BOW,
    text = "One perfect arrow with {damage} magical damage.",
    ranks = { damage = { 60, 95, 140 }, slowMotionChance = { 35, 35, 35 } },
    shared = { attackPrefab = "projectiles/skills/deadly_shot", impactEffectPrefab = "effects/skills/deadly_shot" },
    color = p.hellfire[2], glyphs = { at(G.arrow, 32, 32, 1.1, -45), at(G.skull, 31, 31, 0.65) },
  }),
}
