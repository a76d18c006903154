-- Suits of armour, six pieces each, and jewellery. Ids are stored in saves: never change or reuse one.

local P, apparel, balance = require "lib/palette", require "lib/items/apparel", require "lib/items/balance"
local suits = require "lib/figure/suits"

-- A piece's id is its suit's plus its place in this list, counted from 0.
local PIECES = {
  { part = "torso", type = "Torso", share = 0.32 },
  { part = "helmet", type = "Helmet", share = 0.16 },
  { part = "trousers", type = "Trousers", share = 0.2 },
  { part = "boots", type = "Boots", share = 0.1 },
  { part = "gloves", type = "Gloves", share = 0.1, view = { 0, 0, -25 } },
  { part = "shoulders", type = "Shoulders", share = 0.12 },
}

-- `nouns` and `bonuses` are in the order of the pieces; a bonus is multiplied by the suit's rank, 0 to 3.
local CUTS = {
  plate = {
    class = "Warrior", armor = 1, magicResistance = 0.3, sound = "item_metal",
    nouns = { "Cuirass", "Helm", "Greaves", "Sabatons", "Gauntlets", "Pauldrons" },
    bonuses = {
      { healthBonus = 40 }, { stunResistance = 10 }, { healthRegeneration = 2 },
      { staggerResistance = 10 }, { attackPower = 2 }, { lifeOnHit = 2 },
    },
  },
  leather = {
    class = "Ranger", armor = 0.7, magicResistance = 0.55, sound = "item_cloth",
    nouns = { "Jerkin", "Hood", "Breeches", "Boots", "Bracers", "Spaulders" },
    bonuses = {
      { healthBonus = 30 }, { criticalChance = 3 }, { poisonResistance = 15 },
      { energyRegeneration = 1 }, { attackSpeed = 5 }, { criticalDamage = 10 },
    },
  },
  cloth = {
    class = "Mage", armor = 0.45, magicResistance = 1, sound = "item_cloth",
    nouns = { "Robe", "Hat", "Leggings", "Slippers", "Gloves", "Mantle" },
    bonuses = {
      { energyBonus = 30 }, { spellPower = 3 }, { healthBonus = 25 },
      { energyRegeneration = 2 }, { spellPower = 2 }, { fireResistance = 5, iceResistance = 5, lightningResistance = 5 },
    },
  },
}

local RANKS = { [0] = { 1, "Common" }, { 4, "Rare" }, { 14, "Unique" }, { 24, "Legendary" } }

local items = {}

local function suit(id, key, title, description)
  local look = suits[key]
  local rank = look.rank
  local cut, level, tier = CUTS[look.cut], RANKS[rank][1], RANKS[rank][2]
  for i, piece in ipairs(PIECES) do
    local slot = "avatars/armor/" .. key .. "_" .. piece.part
    local item = {
      id = id + i - 1, key = key .. "_" .. piece.part, displayName = title .. " " .. cut.nouns[i], description = description,
      type = piece.type, tier = tier, requiredLevel = level, requiredClass = cut.class,
      armor = balance.protection(level, tier, piece.share * cut.armor),
      magicResistance = balance.protection(level, tier, piece.share * cut.magicResistance),
      goldPrice = balance.price(level, tier, piece.share * 3), inventorySoundGroup = cut.sound, equipSoundGroup = cut.sound,
      maleAvatarSlotPath = slot .. "_male", femaleAvatarSlotPath = slot .. "_female",
      mesh = apparel[piece.part](look), view = piece.view,
    }
    for stat, amount in pairs(cut.bonuses[i]) do item[stat] = amount * rank end
    items[#items + 1] = item
  end
end

suit(100, "iron", "Iron", "Village smithing: ugly, honest and thick.")
suit(110, "steel", "Steel", "As issued to the wardens of the king's road.")
suit(120, "gilded", "Gilded", "Made for a tournament, proven in a war.")
suit(130, "dragon", "Dragonscale", "Still warm.")

suit(200, "leather", "Leather", "Quiet in the undergrowth, once it is broken in.")
suit(210, "hunter", "Hunter's", "Dyed with nettles to match the valley.")
suit(220, "warden", "Warden's", "The forest takes its wearer for a friend.")
suit(230, "shadow", "Nightfall", "Hard to find again once you have put it down.")

suit(300, "linen", "Novice's", "The scorch marks are the previous owner's.")
suit(310, "adept", "Adept's", "A ward is stitched into every hem.")
suit(320, "sage", "Sage's", "Older than the library it was found in.")
suit(330, "astral", "Astral", "Cut from a clear night. The stars still move.")

local function jewel(part, type)
  return function(id, key, displayName, level, tier, description, metal, gem, bonuses)
    items[#items + 1] = with({
      id = id, key = key, displayName = displayName, description = description, type = type, tier = tier,
      requiredLevel = level, restrictByClass = false, goldPrice = balance.price(level, tier, 1.2),
      inventorySoundGroup = "item_coins", equipSoundGroup = "item_coins", mesh = apparel[part] { trim = metal, gem = gem },
    }, bonuses)
  end
end

local ring, necklace = jewel("ring", "Ring"), jewel("necklace", "Neckless")

ring(400, "copper_ring", "Copper Ring", 1, "Common", "Turns the finger green and the luck a little better.",
  P.tile, P.teal, { criticalChance = 3 })
ring(401, "garnet_ring", "Garnet Ring", 3, "Rare", "It beats, faintly, in time with your heart.",
  P.steel, P.red, { healthBonus = 35, healthRegeneration = 2 })
ring(402, "duelists_signet", "Duelist's Signet", 12, "Unique", "It has changed hands eleven times, never by sale.",
  P.gold, P.purple, { criticalChance = 8, criticalDamage = 25 })
ring(403, "band_of_three", "Band of Three", 27, "Legendary", "Forged for one hero with three minds about everything.",
  P.gold, P.flame, { attackPower = 10, spellPower = 10, attackSpeed = 10, lifeOnHit = 6 })

necklace(410, "river_charm", "River Charm", 1, "Common", "A pebble with a good feeling about it.",
  P.wood, P.water, { energyBonus = 15, magicResistance = 10 })
necklace(411, "amber_pendant", "Amber Pendant", 9, "Rare", "The beetle inside looks well rested.",
  P.steel, P.autumn, { energyRegeneration = 2, earthResistance = 10, poisonResistance = 25 })
necklace(412, "tear_of_the_lake", "Tear of the Lake", 18, "Unique", "Always wet, never dripping.",
  P.steel, P.sky, { energyBonus = 60, fireResistance = 15, iceResistance = 15 })
necklace(413, "heart_of_velmorian", "Heart of Velmorian", 30, "Legendary", "The land keeps whoever keeps it.",
  P.gold, P.red, { healthBonus = 250, healthRegeneration = 8, armor = 100, magicResistance = 100 })

return items
