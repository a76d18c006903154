-- Weapons, shields and quivers. Ids are stored in saves: never change or reuse one.
-- A row gives the level and the tier; damage and price follow from those and from the kind.

local P, S = require "lib/palette", require "lib/shapes"
local arms, apparel, balance = require "lib/items/arms", require "lib/items/apparel", require "lib/items/balance"

local STYLES = {
  plain = { metal = P.shade(P.steel, 0.85), trim = P.iron, wood = P.wood, wrap = P.leather },
  fine = { metal = P.steel, trim = P.mix(P.gold, P.wood, 0.35), wood = P.shade(P.tile, 0.75), wrap = P.blue },
  frost = { metal = P.ice, trim = P.steel, wood = P.mix(P.snow, P.slate, 0.3), wrap = P.deep, gem = P.ice },
  grove = { metal = P.mix(P.steel, P.teal, 0.35), trim = P.gold, wood = P.green, wrap = P.straw, gem = P.poison },
  storm = { metal = P.mix(P.slate, P.lightning, 0.5), trim = P.steel, wood = P.shade(P.purple, 1.1), wrap = P.slate, gem = P.lightning },
  ember = { metal = P.mix(P.fire, P.flame, 0.35), trim = P.gold, wood = P.shade(P.red, 0.8), wrap = P.bark, gem = P.fire },
}

local DIAGONAL = { -45, 90, 0 }

local function sockets(hand, holster, secondHand, secondHolster)
  return {
    primaryHandSocket = { name = hand }, primaryHolsterSocket = { name = holster },
    secondaryHandSocket = { name = secondHand }, secondaryHolsterSocket = { name = secondHolster },
  }
end

-- `build` names the mesh builder and the model template, `shape` holds the builder's defaults.
-- `physical` and `magical` are the kind's shares of the damage that its level is due.
-- `stout` scales the icon's mesh, as anything long would be a mere line at its true width.
local KINDS = {
  sword = {
    build = "sword", shape = { length = 0.92 }, stout = { 1.5, 1.5, 1 }, physical = 1, sound = "item_metal",
    fields = { type = "Sword", staggerChance = 35, blockReduction = 20 }, sockets = sockets("RightHandSocket", "LeftHipHolster"),
  },
  greatsword = {
    build = "sword", shape = { length = 1.28, width = 0.125, hilt = 0.2 }, stout = { 1.9, 1.9, 1 }, physical = 1.55, sound = "item_metal",
    fields = { type = "Sword", twoHanded = true, staggerChance = 70, blockReduction = 35 },
    sockets = sockets("RightHandSocket", "BackHolster"),
  },
  pair = {
    build = "sword", shape = { length = 0.86, width = 0.07, blade = "curved" }, physical = 0.9, stout = { 1.5, 1.5, 1 }, sound = "item_metal",
    fields = { type = "Sword", dualWield = true, attackSpeed = 20, staggerChance = 20, blockReduction = 25 },
    sockets = sockets("RightHandSocket", "LeftHipHolster", "LeftHandSocket", "RightHipHolster"),
  },
  shield = {
    build = "shield", shape = { radius = 0.3 }, sound = "item_wood", view = { 0, 160, 0 },
    fields = { type = "Shield" }, sockets = sockets("ShieldSocket", "ShieldHolster"),
  },
  bow = {
    build = "bow", shape = { length = 1.25 }, stout = { 1.8, 1, 1.8 }, physical = 1.2, sound = "item_wood", view = { 45, 90, 0 },
    fields = { type = "Bow", requiredClass = "Ranger", staggerChance = 25 }, sockets = sockets("BowSocket", "BowHolster", "StringSocket"),
  },
  rifle = {
    build = "rifle", shape = { length = 0.85 }, stout = { 1.5, 1.5, 1 }, physical = 1.5, sound = "item_metal", view = { -35, 90, 0 },
    fields = { type = "Rifle", requiredClass = "Ranger", staggerChance = 45, projectilePrefabPath = "projectiles/bullet" },
    sockets = sockets("RifleSocket", "RifleHolster", "RifleSocket"),
  },
  quiver = {
    build = "quiver", shape = {}, sound = "item_wood",
    fields = { type = "Quiver", requiredClass = "Ranger", projectilePrefabPath = "projectiles/arrow" },
    sockets = sockets("QuiverSocket", "QuiverSocket"),
  },
  staff = {
    build = "staff", shape = {}, stout = { 1.4, 1.4, 0.7 }, magical = 1.15, sound = "item_wood",
    fields = { type = "Staff", requiredClass = "Mage", staggerChance = 25, projectilePrefabPath = "projectiles/arcane_bolt" },
    sockets = sockets("RightHandSocket", "StaffHolster", "RightHandSocket"),
  },
  book = {
    build = "book", shape = {}, magical = 1, sound = "item_cloth", view = { -80, 25, 0 },
    fields = { type = "SpellBook", requiredClass = "Mage", isPassive = true, attackSpeed = 15, staggerChance = 15 },
    sockets = sockets("BookHolster", "BookHolster", "RightHandSocket"),
  },
}

--- Paired swords are shown crossed.
local function portrait(kind, mesh)
  local piece = S.group(with(mesh.shapes, { scale = kind.stout }))
  if not kind.fields.dualWield then return S.mesh { piece } end
  local centred = S.group { position = { 0.03, 0, -0.3 }, piece }
  return S.mesh { centred, S.group { rotation = { -90, 0, 0 }, scale = { -1, -1, 1 }, centred } }
end

local function weapon(kindName)
  local kind = KINDS[kindName]
  return function(id, key, displayName, level, tier, description, shape, bonuses)
    shape = with(with(kind.shape, shape), { style = STYLES[shape.style] })
    local build = arms[kind.build]
    return with(with(with(kind.fields, kind.sockets), {
      id = id, key = key, displayName = displayName, description = description, requiredLevel = level, tier = tier,
      physicalDamage = balance.damage(level, tier, kind.physical), magicalDamage = balance.damage(level, tier, kind.magical),
      goldPrice = balance.price(level, tier, 1), inventorySoundGroup = kind.sound, equipSoundGroup = kind.sound,
      weaponModelPath = "items/models/" .. key, aimTransform = "AimPoint", aimAxis = { 0, 0, 1 },
      mesh = portrait(kind, build(with(shape, { strung = true }))), view = kind.view or DIAGONAL,
      model = { build = kind.build, mesh = build(shape), length = shape.length, radius = shape.radius },
    }), bonuses or {})
  end
end

local sword, greatsword, pair, shield = weapon "sword", weapon "greatsword", weapon "pair", weapon "shield"
local bow, rifle, quiver, staff, book = weapon "bow", weapon "rifle", weapon "quiver", weapon "staff", weapon "book"

local FIRE_BOLT, FROST_BOLT, ARCANE_BOLT = "projectiles/fire_bolt", "projectiles/frost_bolt", "projectiles/arcane_bolt"

return {
  with(sockets("RightHandSocket", "RightHandSocket", "LeftHandSocket", "LeftHandSocket"), {
    id = 0, key = "fists", displayName = "Fists", description = "Always to hand.", type = "Fists", restrictByClass = false,
    physicalDamage = { min = 3, max = 5 }, staggerChance = 10, weaponModelPath = "items/models/fists",
    mesh = apparel.fist(), model = { build = "fist" },
  }),

  sword(1, "short_sword", "Militia Sword", 1, "Common", "Handed to anyone who asks, and to a few who did not.", { style = "plain" }),
  sword(2, "bandit_sabre", "Bandit's Sabre", 2, "Common", "Notched from being used on locks.",
    { style = "plain", blade = "curved" }, { criticalChance = 3 }),
  sword(3, "knights_sword", "Knight's Sword", 4, "Rare", "Balanced on a fingertip by a smith who cared.",
    { style = "fine" }, { attackPower = 3 }),
  sword(4, "winterleaf", "Winterleaf", 16, "Unique", "Frost gathers on the scabbard even in summer.",
    { style = "frost", blade = "leaf", width = 0.1, glow = 0.25 }, { iceDamage = 12, iceResistance = 10 }),
  sword(5, "dawnbringer", "Dawnbringer", 25, "Legendary", "Quenched at sunrise, and it has never cooled.",
    { style = "ember", blade = "flame", width = 0.1, glow = 0.5 }, { fireDamage = 25, lifeOnHit = 8, attackPower = 8 }),

  greatsword(10, "iron_greatsword", "Iron Greatsword", 1, "Common", "Subtlety was left out to save weight. It did not help.", { style = "plain" }),
  greatsword(11, "wardens_claymore", "Warden's Claymore", 9, "Rare", "It held the bridge at Rerod for a day and a night.",
    { style = "fine" }, { staggerResistance = 20 }),
  greatsword(12, "thunderfall", "Thunderfall", 19, "Unique", "Count the seconds between the swing and the sound.",
    { style = "storm", blade = "leaf", glow = 0.25 }, { lightningDamage = 22, criticalDamage = 20 }),
  greatsword(13, "worldscar", "Worldscar", 28, "Legendary", "Some say the valley was its first stroke.",
    { style = "ember", blade = "flame", width = 0.15, glow = 0.5 }, { fireDamage = 30, earthDamage = 20, criticalDamage = 35 }),

  pair(20, "twin_cutlasses", "Twin Cutlasses", 1, "Common", "One for each hand, and no hand left for a shield.", { style = "plain" }),
  pair(21, "briar_and_thorn", "Briar and Thorn", 12, "Rare", "They are unhappy when apart.",
    { style = "grove" }, { earthDamage = 6, criticalChance = 6 }),
  pair(22, "the_quarrel", "The Quarrel", 22, "Unique", "Each blade insists on having the last word.",
    { style = "storm", glow = 0.25 }, { lightningDamage = 14, criticalChance = 10, lifeOnHit = 5 }),

  shield(30, "wooden_shield", "Wooden Shield", 1, "Common", "Painted in the village colours, over several dents.",
    { style = "plain", shape = "round", radius = 0.28, paint = P.red, device = P.parchment }, { blockReduction = 45, armor = 15 }),
  shield(34, "bandit_buckler", "Bandit's Buckler", 1, "Common", "Tarred over, so that its last owner would not know it.",
    { style = "plain", shape = "round", radius = 0.25, paint = P.mix(P.ink, P.iron, 0.5), device = P.autumn }, { blockReduction = 45, armor = 15 }),
  shield(31, "heater_shield", "Knight's Shield", 4, "Rare", "Limewood faced with steel.",
    { style = "fine", shape = "heater", paint = P.blue, device = P.snow }, { blockReduction = 55, armor = 50 }),
  shield(32, "oakheart", "Oakheart", 16, "Unique", "Cut from a living tree. It still heals over its scars.",
    { style = "grove", shape = "kite", paint = P.green, device = P.gold }, { blockReduction = 65, armor = 100, healthRegeneration = 4 }),
  shield(33, "wyrmward", "Wyrmward", 25, "Legendary", "A single scale. The rest of the dragon wants it back.",
    { style = "ember", shape = "horned", paint = P.shade(P.red, 0.7), device = P.ink }, { blockReduction = 75, armor = 170, fireResistance = 25 }),

  bow(40, "hunting_bow", "Hunting Bow", 1, "Common", "Ash wood and gut. It needs a quiver.", { style = "plain" }),
  bow(41, "yew_recurve", "Yew Recurve", 4, "Rare", "Stiff to draw and quick to forgive.",
    { style = "fine", recurve = true }, { criticalChance = 5 }),
  bow(42, "greensong", "Greensong", 16, "Unique", "It puts out a leaf or two each spring.",
    { style = "grove", recurve = true, length = 1.35 }, { earthDamage = 14, criticalChance = 8 }),
  bow(43, "skysplitter", "Skysplitter", 26, "Legendary", "Its arrows arrive before the rain.",
    { style = "storm", recurve = true, length = 1.45 }, { lightningDamage = 30, criticalChance = 12, criticalDamage = 30 }),

  rifle(50, "old_musket", "Old Musket", 1, "Common", "Loud enough that missing still counts for something.", { style = "plain", flare = 0.05 }),
  rifle(51, "marksmans_rifle", "Marksman's Rifle", 11, "Rare", "The barrel is grooved, and so is its owner's brow.",
    { style = "fine", length = 0.95 }, { criticalDamage = 25 }),
  rifle(52, "hailstone", "Hailstone", 19, "Unique", "Needs no powder, only a cold morning.",
    { style = "frost", length = 0.95 }, { iceDamage = 20, criticalDamage = 30 }),
  rifle(53, "dragons_cough", "Dragon's Cough", 28, "Legendary", "Point it away from anything you are fond of.",
    { style = "ember", flare = 0.065 }, { fireDamage = 42, attackPower = 10 }),

  quiver(60, "hide_quiver", "Hide Quiver", 1, "Common", "There always seems to be one more arrow in it.",
    { style = "plain", hide = P.leather, feathers = P.snow }),
  quiver(61, "fletchers_quiver", "Fletcher's Quiver", 9, "Rare", "Goose feathers, all from the same wing.",
    { style = "fine", hide = P.bark, feathers = P.red }, { attackPower = 3, attackSpeed = 10, projectilePrefabPath = "projectiles/marksman_arrow" }),
  quiver(62, "cinder_quiver", "Cinder Quiver", 20, "Unique", "Warm against the back on a long watch.",
    { style = "ember", hide = P.shade(P.red, 0.6), feathers = P.flame, glow = 0.6 }, { fireDamage = 14, attackSpeed = 15 }),

  staff(70, "apprentice_staff", "Apprentice's Staff", 1, "Common", "Mostly a walking stick.",
    { style = "plain", head = "crook", gem = P.lightning }),
  staff(71, "ember_staff", "Ember Staff", 4, "Rare", "Also lights pipes, fires and arguments.",
    { style = "fine", head = "claw", gem = P.fire }, { fireDamage = 5, projectilePrefabPath = FIRE_BOLT }),
  staff(72, "rimecaller", "Rimecaller", 16, "Unique", "Lakes fall silent when it is carried past.",
    { style = "frost", head = "claw", gem = P.ice }, { iceDamage = 14, spellPower = 5, projectilePrefabPath = FROST_BOLT }),
  staff(73, "staff_of_the_noon_star", "Staff of the Noon Star", 26, "Legendary", "It casts no shadow.",
    { style = "ember", head = "halo", gem = P.flame }, { fireDamage = 28, spellPower = 12, energyRegeneration = 4, projectilePrefabPath = FIRE_BOLT }),

  book(80, "primer_of_sparks", "Primer of Sparks", 1, "Common", "It stays on the belt; the spell comes to your hand.",
    { style = "fine", cover = P.shade(P.red, 0.85), gem = P.flame }, { projectilePrefabPath = FIRE_BOLT }),
  book(81, "winter_almanac", "Winter Almanac", 12, "Rare", "Every forecast in it is the same.",
    { style = "frost", cover = P.deep, gem = P.ice }, { iceDamage = 8, energyBonus = 30, projectilePrefabPath = FROST_BOLT }),
  book(82, "the_unwritten", "The Unwritten", 22, "Unique", "The pages are blank, and it is best that way.",
    { style = "storm", cover = P.purple, gem = P.lightning }, { lightningDamage = 18, spellPower = 8, projectilePrefabPath = ARCANE_BOLT }),
}
