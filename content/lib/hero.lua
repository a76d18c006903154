-- The rules' share of the player template: `hero.classes` goes before the player root, `hero.belongings` after it.

local P, id, apparel = require "lib/palette", require("lib/items").id, require "lib/items/apparel"

local hero = {}

local function class(type, emblem, fields)
  local model = "characters/heroes/" .. type:lower()
  return with({
    type = type, icon = Sprite { mesh = apparel.helmet(emblem), rotation = { -5, 20, 0 } },
    malePrefab = model .. "_male", femalePrefab = model .. "_female",
    maleTemplate = "avatars/templates/male", femaleTemplate = "avatars/templates/female",
  }, fields)
end

hero.warrior = class("Warrior", { cut = "plate", main = P.steel, trim = P.gold }, {
  startHealth = 120, startEnergy = 50, startCriticalChance = 4, startCriticalDamage = 50, chanceForRandomBlock = 5,
  startAttributes = { strength = 5, magic = 1, dexterity = 2, defence = 5, vitality = 4, recovery = 1 },
})
hero.ranger = class("Ranger", { cut = "leather", main = P.green, trim = P.straw }, {
  gender = "Female", startHealth = 95, startEnergy = 70, startCriticalChance = 9, startCriticalDamage = 70,
  startAttributes = { strength = 4, magic = 2, dexterity = 6, defence = 2, vitality = 3, recovery = 1 },
})
hero.mage = class("Mage", { cut = "cloth", main = P.blue, trim = P.gold, gem = P.ice }, {
  startHealth = 85, startEnergy = 110, startCriticalChance = 5, startCriticalDamage = 50,
  startAttributes = { strength = 1, magic = 7, dexterity = 3, defence = 2, vitality = 3, recovery = 2 },
})

hero.classes = {
  PlayerCharacter {}, AssignStartLevelToPlayer { startLevel = 1 },
  PlayerClassManager {
    warrior = hero.warrior, ranger = hero.ranger, mage = hero.mage,
    changeClassSoundGroup = "class_switch", changeClassEffect = ref "Class Switch",
  },
  object "Class Switch" { ParticleSystem { effect = "particles/class_switch", playOnEnable = false } },
}

-- What each class starts with, by item key. Character creation shows the same.
hero.gear = {
  Warrior = {
    Weapon = "short_sword", Shield = "wooden_shield", QuickSwapWeapon = "iron_greatsword",
    Torso = "iron_torso", Trousers = "iron_trousers", Boots = "iron_boots", Shoulders = "iron_shoulders",
  },
  Ranger = {
    Weapon = "hunting_bow", Quiver = "hide_quiver", QuickSwapWeapon = "old_musket",
    Torso = "leather_torso", Trousers = "leather_trousers", Boots = "leather_boots", Gloves = "leather_gloves",
  },
  Mage = {
    Weapon = "apprentice_staff", QuickSwapWeapon = "primer_of_sparks",
    Torso = "linen_torso", Trousers = "linen_trousers", Boots = "linen_boots", Helmet = "linen_helmet",
  },
}

local function outfit(slots)
  local list = {}
  for slot, key in sorted_pairs(slots) do list[#list + 1] = { equipSlot = slot, id = id[key] } end
  return list
end

hero.belongings = {
  Inventory { startPageCount = 3, maxSlotsPerPage = 20, lootBagPrefab = "items/loot_bag" },
  PlayerHealthAndEnergyRegen { healthRegenRateOutsideCombat = 6, energyRegenRateOutsideCombat = 8 },
  PlayerFadeHelper {},
  Observer { messages = { "OnPlayerWeaponModelsChanged" } },
  AssignStartInventoryToPlayer {
    mountID = id.bay_horse,
    usableItems = {
      { id = id.health_potion, stackSize = 5 }, { id = id.energy_potion, stackSize = 3 },
      { id = id.tonic_of_might, stackSize = 1 }, { id = id.bottled_breath, stackSize = 1 },
    },
    equipableItems = { id.twin_cutlasses, id.iron_helmet, id.river_charm },
    warriorEquipment = outfit(hero.gear.Warrior), rangerEquipment = outfit(hero.gear.Ranger),
    mageEquipment = outfit(hero.gear.Mage),
  },
}

return hero
