-- The Warrior's skills. Saves keep ranks by position in this list: only ever append.

local P, p, G = require "lib/palette", require "lib/particles", require "lib/skills/glyphs"
local at = G.place

local function skill(cast, description) return require("lib/skills/skill")("Warrior", cast, description) end

local SWORDS = { "Sword", "TwoHandedSword", "DualWieldSword" }

return {
  skill("Slasher", {
    name = "Slasher", class = Slasher, level = 1, energy = 15, cooldown = 6, weapons = SWORDS,
    text = "Three quick cuts, each {damageMultiplier}% harder than usual.",
    ranks = { damageMultiplier = { 25, 50, 80 } },
    shared = { hitImpactEffectPrefab = "effects/skills/slasher" },
    color = p.wind[2], glyphs = { at(G.slash, 23, 38, 0.85, -35), at(G.slash, 31, 33, 1.1, -35), at(G.slash, 39, 27, 0.85, -35) },
  }),
  skill("HeavySmash", {
    name = "Heavy Smash", class = HeavySmash, level = 1, energy = 25, cooldown = 10, weapons = SWORDS,
    text = "A blow {damageMultiplier}% harder, with a {chanceToStun}% chance to stun each enemy nearby for {stunDuration} s.",
    ranks = { damageMultiplier = { 80, 120, 170 }, chanceToStun = { 70, 85, 100 }, stunDuration = { 2.5, 3, 4 } },
    shared = {
      stunRadius = 4, enemyMask = { "Hitbox" }, groundImpactOffset = { 0, 0, 1.2 }, fallbackStunEffectPrefab = "effects/stunned",
      hitEffectPrefab = "effects/skills/heavy_hit", groundImpactEffectPrefab = "effects/skills/heavy_smash",
    },
    color = P.gold, glyphs = { at(G.burst, 32, 22, 0.65), at(G.sword, 32, 37, 0.8, 180) },
  }),
  skill("Courage", {
    name = "Courage", class = Courage, level = 1, energy = 20, cooldown = 30,
    text = "A war cry that raises attack power by {attackPowerBonus} for {duration} s.",
    ranks = { attackPowerBonus = { 6, 14, 25 }, duration = { 20, 25, 30 } },
    shared = { effectPrefab = "effects/skills/courage" },
    color = P.fire, glyphs = { G.chevrons },
  }),
  skill("Shieldbash", {
    name = "Shield Bash", class = Shieldbash, level = 2, energy = 15, cooldown = 7, weapons = { "Shield" },
    text = "Rams an enemy with your shield for {damage} extra damage that cannot be blocked.",
    ranks = { damage = { 18, 40, 70 } },
    shared = { hitEffectPrefab = "effects/skills/shieldbash" },
    color = P.gold, glyphs = { at(G.burst, 41, 38, 0.65), at(G.shield, 26, 29, 0.75, 12) },
  }),
  skill("Defence", {
    name = "Defence", class = Defence, level = 3, energy = 20, cooldown = 30,
    text = "Raises armour by {armorBonus} for {duration} s.",
    ranks = { armorBonus = { 150, 300, 500 }, duration = { 20, 25, 30 } },
    shared = { effectPrefab = "effects/skills/defence" },
    color = P.mix(P.steel, P.sky, 0.45), glyphs = { G.shield, at(G.shield, 32, 33, 0.55) },
  }),
  skill("Spinner", {
    name = "Spinner", class = Spinner, level = 4, energy = 30, cooldown = 10, weapons = SWORDS,
    text = "Three whirling cuts that cannot be blocked, each with {damage} magical damage.",
    ranks = { damage = { 8, 18, 32 } },
    shared = { hitEffectPrefab = "effects/skills/spinner" },
    color = P.ice, glyphs = { G.whirl },
  }),
  skill("GroundBreaker", {
    name = "Ground Breaker", class = GroundBreaker, level = 6, energy = 35, cooldown = 14, weapons = SWORDS,
    text = "Splits the ground ahead for {damage} extra damage and knocks enemies down for {knockDownDuration} s.",
    ranks = { damage = { 18, 36, 60 }, knockDownDuration = { 2, 2.5, 3 } },
    shared = { groundImpactEffectPrefab = "effects/skills/ground_breaker", groundImpactOffset = { 0, 0, 0.5 } },
    color = P.path, glyphs = { G.rift },
  }),
  skill("LifeAndDeath", {
    name = "Life and Death", class = LifeAndDeath, level = 10, energy = 35, cooldown = 40,
    text = "For {duration} s, every blow you land restores {lifeRestore}% of your health.",
    ranks = { lifeRestore = { 3, 4, 6 }, duration = { 12, 15, 18 } },
    shared = { effectPrefab = "effects/skills/life_and_death" },
    color = p.blood[1], glyphs = { G.heart, at(G.sword, 32, 33, 0.85, 150) },
  }),
  skill("Execute", {
    name = "Execute", class = Execute, level = 14, energy = 35, cooldown = 15, weapons = SWORDS,
    text = "Slays a badly wounded enemy outright. Any other takes {damageMultiplierIfAttempFails}% more damage and cannot block it.",
    ranks = { healthForSuccessfulAttemp = { 0.25, 0.3, 0.35 }, damageMultiplierIfAttempFails = { 70, 110, 160 } },
    shared = { hitEffectPrefab = "effects/skills/execute" },
    color = p.blood[1], glyphs = { at(G.sword, 32, 32, 1.1, 135), at(G.skull, 32, 32, 0.75) },
  }),
}
