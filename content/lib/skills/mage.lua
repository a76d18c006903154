-- The Mage's skills. Saves keep ranks by position in this list: only ever append.

local P, p, G = require "lib/palette", require "lib/particles", require "lib/skills/glyphs"
local at = G.place

local function skill(cast, description) return require("lib/skills/skill")("Mage", cast, description) end

local FOCUS = { "Staff", "SpellBook" }

return {
  skill("Fireball", {
    name = "Fireball", class = Fireball, level = 1, energy = 18, cooldown = 5, weapons = FOCUS,
    text = "Hurls a ball of flame with {damage} fire damage.",
    ranks = { damage = { 18, 40, 70 } },
    shared = { attackPrefab = "projectiles/skills/fireball", impactEffectPrefab = "effects/skills/fireball" },
    color = P.fire, glyphs = { at(G.comet, 30, 30, 1, 135), at(G.comet, 35, 35, 0.5, 135) },
  }),
  skill("Shockwave", {
    name = "Shockwave", class = Shockwave, level = 1, energy = 30, cooldown = 12,
    text = "Throws down every enemy round you for {knockDownDuration} s, with {damage} magical damage.",
    ranks = { damage = { 8, 22, 42 }, knockDownDuration = { 2, 2.5, 3 } },
    shared = { areaOfEffect = 5, areaOfEffectMask = { "Hitbox" }, shockwaveEffectPrefab = "effects/skills/shockwave" },
    color = p.arcane[2], glyphs = { G.waves },
  }),
  skill("HealingSpell", {
    name = "Healing", class = HealingSpell, level = 1, energy = 30, cooldown = 20,
    text = "Restores {healthRestore} health and {energyRestore} energy.",
    ranks = { healthRestore = { 70, 180, 340 }, energyRestore = { 5, 15, 30 } },
    shared = { effectPrefab = "effects/skills/healing_spell" },
    color = p.life[2], glyphs = { G.cross },
  }),
  skill("Protection", {
    name = "Protection", class = Protection, level = 2, energy = 20, cooldown = 30,
    text = "Raises magic resistance by {magicResistanceBonus} for {duration} s.",
    ranks = { magicResistanceBonus = { 150, 300, 500 }, duration = { 20, 25, 30 } },
    shared = { effectPrefab = "effects/skills/protection" },
    color = p.arcane[2], glyphs = { G.shield, at(G.sun, 32, 34, 0.55) },
  }),
  skill("Faith", {
    name = "Faith", class = Faith, level = 3, energy = 20, cooldown = 30,
    text = "Raises spell power by {spellPowerBonus} for {duration} s.",
    ranks = { spellPowerBonus = { 6, 14, 25 }, duration = { 20, 25, 30 } },
    shared = { effectPrefab = "effects/skills/faith" },
    color = P.flame, glyphs = { G.sun },
  }),
  skill("IceShatterer", {
    name = "Ice Shatterer", class = IceShatterer, level = 4, energy = 30, cooldown = 12,
    text = "Ice bursts from the ground ahead with {damage} ice damage and a {chanceToFreeze}% chance to freeze for {freezeDuration} s.",
    ranks = { damage = { 16, 34, 58 }, chanceToFreeze = { 65, 80, 95 }, freezeDuration = { 2.5, 3, 4 } },
    shared = { iceEffectPrefab = "effects/skills/ice_shatterer", iceMaterial = "materials/ice", iceEffectOffset = { 0, 0, 0.6 } },
    color = P.mix(P.ice, P.sky, 0.3), glyphs = { G.spikes, at(G.spikes, 33, 24, 0.5) },
  }),
  skill("BurnDown", {
    name = "Burn Down", class = BurnDown, level = 5, energy = 28, cooldown = 10, weapons = FOCUS,
    text = "Crimson flame with {damage} fire damage and a {chanceToBurn}% chance to burn for {burnDamagePerSecond} a second over {burnDuration} s.",
    ranks = { damage = { 14, 30, 52 }, chanceToBurn = { 75, 90, 100 }, burnDamagePerSecond = { 9, 26, 52 } },
    shared = {
      burnDuration = 5, fallbackBurnEffectPrefab = "effects/burning",
      attackPrefab = "projectiles/skills/burn_down", impactEffectPrefab = "effects/skills/burn_down",
    },
    color = p.hellfire[2], glyphs = { G.flame, at(G.flame, 32, 23, 0.48) },
  }),
  skill("LightningStrike", {
    name = "Lightning Strike", class = LightningStrike, level = 7, energy = 40, cooldown = 16,
    text = "Lightning falls round your target for {spellDuration} s, with {damage} lightning damage to each one it strikes.",
    ranks = { damage = { 10, 22, 40 }, spellDuration = { 2.5, 3, 3.5 } },
    shared = {
      lightningSpawnRadius = 2.6, lightningSpawnHeight = 7, lightningSpawnInterval = 0.195,
      lightningPrefab = "projectiles/skills/lightning", lightningImpactPrefab = "effects/skills/lightning_impact",
    },
    color = P.lightning, glyphs = { G.bolt },
  }),
  skill("DeepBurn", {
    name = "Deep Burn", class = DeepBurn, level = 9, energy = 35, cooldown = 20,
    text = "A {chanceToBurn}% chance to burn away {damage}% of your target's full health over {burnDuration} s.",
    ranks = { damage = { 30, 40, 50 }, chanceToBurn = { 85, 95, 100 } },
    shared = { burnDuration = 5, fallbackBurnEffectPrefab = "effects/skills/deep_burn" },
    color = p.spirit[2], glyphs = { G.flame, at(G.skull, 32, 25, 0.5) },
  }),
  skill("Storm", {
    name = "Storm", class = Storm, level = 12, energy = 50, cooldown = 25,
    text = "Hail rages round your target for {stormDuration} s: {damagePerSecond} ice damage a second, with a {chanceToFreeze}% chance to freeze.",
    ranks = { damagePerSecond = { 8, 18, 32 }, stormDuration = { 4, 5, 6 }, chanceToFreeze = { 30, 40, 50 } },
    shared = {
      freezeDuration = 1.5, areaOfEffect = 4.5, areaOfEffectMask = { "Hitbox" },
      stormEffectPrefab = "effects/skills/storm", iceMaterial = "materials/ice",
    },
    color = P.sky, glyphs = { at(G.cloud, 32, 39, 0.95), at(G.snowflake, 32, 21, 0.55) },
  }),
  skill("SkyOnFire", {
    name = "Sky on Fire", class = SkyOnFire, level = 14, energy = 60, cooldown = 30,
    text = "Meteors fall near your target for {spellDuration} s, each with {damage} fire damage and a {chanceToBurn}% chance to burn.",
    ranks = {
      damage = { 22, 38, 60 }, spellDuration = { 3, 3.5, 4 }, chanceToBurn = { 40, 50, 60 }, burnDamagePerSecond = { 16, 32, 54 },
    },
    shared = {
      burnDuration = 3, meteorSpawnRadius = 3.6, meteorSpawnHeight = 9, meteorSpawnInterval = 0.26,
      meteorPrefab = "projectiles/skills/meteor", fallbackBurnEffectPrefab = "effects/burning",
      meteorImpactEffectPrefab = "effects/skills/meteor_impact", meteorDisintegrateEffectPrefab = "effects/skills/meteor_burst",
    },
    color = P.fire, glyphs = { at(G.comet, 21, 38, 0.5, -25), at(G.comet, 33, 30, 0.8, -25), at(G.comet, 47, 33, 0.45, -25) },
  }),
}
