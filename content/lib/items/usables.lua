-- Everything that stacks. Ids are stored in saves: never change or reuse one.
-- `key` is how other content names the item; `mesh` is its icon and its look on the ground, `view` how the icon turns it.

local P, goods = require "lib/palette", require "lib/items/goods"

local TILTED = { 0, 0, -40 }

local function potion(id, key, displayName, description, bottle, liquid, fields)
  return with({
    id = id, key = key, displayName = displayName, description = description, mesh = goods.bottle(bottle, liquid),
    type = "HealthPotion", cooldown = 4, inventoryUseSoundGroup = "potion_drink",
    inventorySoundGroup = "item_glass", equipSoundGroup = "item_glass",
  }, fields)
end

local function thing(id, key, displayName, description, mesh, fields)
  return with({
    id = id, key = key, displayName = displayName, description = description, mesh = mesh,
    inventorySoundGroup = "item_cloth", inventoryUseSoundGroup = "item_cloth", equipSoundGroup = "item_cloth",
  }, fields)
end

local function mount(id, key, displayName, description, coat, mane, fields)
  return thing(id, key, displayName, description, goods.horse(coat, mane),
    with({ type = "Mount", maxStackSize = 1, view = { 0, -15, 0 }, inventoryUseSoundGroup = "horse_whistle" }, fields))
end

local function charm(id, key, displayName, description, type, ribbon)
  return thing(id, key, displayName, description, goods.scroll(ribbon), {
    type = type, cooldown = 4, maxStackSize = 5, goldPrice = 400, gemPrice = 15, onlinePriceType = "Gems", view = TILTED,
    inventoryUseSoundGroup = "scroll_read",
  })
end

local function junk(id, key, displayName, description, mesh, goldPrice)
  return thing(id, key, displayName, description, mesh, { type = "Junk", goldPrice = goldPrice, maxStackSize = 20 })
end

local BLOOD, MANA = P.shade(P.red, 1.2), P.shade(P.blue, 1.3)

return {
  potion(0, "health_potion", "Health Potion", "Tastes of beetroot and closes a wound while you wince.",
    "round", BLOOD, { health = 80, goldPrice = 20 }),
  potion(1, "energy_potion", "Energy Potion", "A cold mouthful that clears the head.",
    "cone", MANA, { energy = 60, goldPrice = 20 }),
  potion(2, "greater_health_potion", "Greater Health Potion", "Boiled down three times by someone with patience.",
    "grand", BLOOD, { health = 300, goldPrice = 90, requiredLevel = 10 }),
  potion(3, "greater_energy_potion", "Greater Energy Potion", "Meltwater from above the clouds.",
    "grand", MANA, { energy = 200, goldPrice = 90, requiredLevel = 10 }),
  potion(4, "royal_elixir", "Royal Elixir", "Brewed for a king who could not choose between the two.",
    "grand", P.shade(P.purple, 1.3), { health = 700, energy = 400, goldPrice = 320, requiredLevel = 20 }),

  potion(10, "tonic_of_might", "Tonic of Might", "For a minute, every weapon feels lighter and lands heavier.",
    "vial", P.fire, { type = "BuffPotion", buffAttackPower = 5, buffSpellPower = 5, buffDuration = 60, cooldown = 60, goldPrice = 60 }),
  potion(11, "stoneskin_draught", "Stoneskin Draught", "Gritty going down. Blows and spells both glance off.",
    "vial", P.stone, { type = "BuffPotion", buffArmor = 150, buffMagicResistance = 150, buffDuration = 90, cooldown = 90, goldPrice = 60 }),
  potion(12, "champions_brew", "Champion's Brew", "Three minutes of being the person the songs describe.",
    "grand", P.flame, {
      type = "BuffPotion", buffAttackPower = 15, buffSpellPower = 15, buffArmor = 250, buffMagicResistance = 250,
      buffDuration = 180, cooldown = 180, requiredLevel = 15, goldPrice = 350, gemPrice = 8, onlinePriceType = "Gems",
    }),
  potion(13, "bottled_breath", "Bottled Breath", "Hilltop air, corked on a windy day. Open it under water.",
    "round", P.ice, { type = "AirPotion", airRestore = 100, goldPrice = 30 }),
  charm(14, "scroll_of_learning", "Scroll of Learning", "Doubles the experience you earn for an hour.", "DoubleXP", P.blue),
  charm(15, "scroll_of_fortune", "Scroll of Fortune", "Doubles the gold you gain for an hour.", "DoubleGold", P.gold),

  thing(20, "heartbloom", "Heartbloom", "A red meadow flower. Chewed raw, it mends a scrape.", goods.herb(BLOOD),
    { type = "HealthPotion", health = 30, cooldown = 2, goldPrice = 6, maxStackSize = 20, inventoryUseSoundGroup = "herb_chew" }),
  thing(21, "starbell", "Starbell", "Rings very faintly at dusk. Its petals restore a little energy.", goods.herb(P.mix(MANA, P.ice, 0.4)),
    { type = "HealthPotion", energy = 25, cooldown = 2, goldPrice = 6, maxStackSize = 20, inventoryUseSoundGroup = "herb_chew" }),

  junk(30, "wolf_pelt", "Wolf Pelt", "Thick, grey and smelling strongly of wolf. Merchants like it.", goods.pelt(P.rock), 14),
  junk(31, "wolf_fang", "Wolf Fang", "Better in your pack than in your leg.", goods.fang(), 8),
  junk(32, "stolen_goblet", "Stolen Goblet", "The owner's name has been filed off, twice.", goods.goblet(P.steel), 45),
  junk(33, "river_emerald", "River Emerald", "Of no use at all, and worth a great deal.", goods.gem(P.shade(P.green, 1.5)), 220),

  -- What a hunter brings home.
  junk(90, "deer_hide", "Deer Hide", "Soft, red-brown and only a little torn. The tanner will want it.", goods.pelt(P.mix(P.leather, P.autumn, 0.22)), 18),
  thing(91, "venison", "Venison", "A haunch of deer. Eaten on the spot, it puts some heart back in you.", goods.meat(P.mix(P.red, P.bark, 0.45)),
    { type = "HealthPotion", health = 45, cooldown = 3, goldPrice = 12, maxStackSize = 20, view = TILTED, inventoryUseSoundGroup = "herb_chew" }),
  junk(92, "antler", "Antler", "A stag's crown of points. Every trader in the valley wants one for over the door.", goods.antler(P.mix(P.bone, P.bark, 0.45)), 30),
  junk(93, "hare_pelt", "Hare Pelt", "Light and warm. A dozen make a cloak.", goods.pelt(P.mix(P.soil, P.straw, 0.38)), 5),
  thing(94, "hare_meat", "Hare Meat", "A small, lean joint. Better roasted, but it will do raw.", goods.meat(P.mix(P.red, P.rose, 0.3), 0.6),
    { type = "HealthPotion", health = 20, cooldown = 2, goldPrice = 4, maxStackSize = 20, view = TILTED, inventoryUseSoundGroup = "herb_chew" }),

  thing(40, "gold", "Gold", "Crowns of the old mint, worn smooth.", goods.coins(),
    { type = "Gold", goldPrice = 1, maxStackSize = 9999, inventorySoundGroup = "item_coins", view = { -25, 0, 0 } }),

  mount(50, "bay_horse", "Bramble", "A steady bay mare who comes when you whistle.", P.wood, P.bark,
    { mountPrefabPath = "mounts/bay_horse", goldPrice = 300 }),
  mount(51, "grey_horse", "Mistral", "A grey charger, bred for the mountain roads.", P.haze, P.slate,
    { mountPrefabPath = "mounts/grey_horse", goldPrice = 1500, gemPrice = 40, onlinePriceType = "Gems" }),

  thing(60, "crypt_key", "Iron Key", "Heavy, cold, and made for a door that was meant to stay shut.", goods.key(P.rock),
    { type = "QuestItem", maxStackSize = 1, actorName = "Player", actorField = "HasCryptKey", view = TILTED, inventorySoundGroup = "item_metal" }),
  thing(61, "sealed_letter", "Sealed Letter", "Addressed to the reeve of Rerod. It never arrived.", goods.scroll(P.red),
    { type = "QuestItem", maxStackSize = 1, actorName = "Player", actorField = "HasSealedLetter", view = TILTED }),

  thing(70, "pass_key", "Key to the High Pass", "Opens the mountain gate, now and for ever.", goods.key(P.gold, P.ice), {
    type = "WorldMapKey", maxStackSize = 1, worldMapKeyID = "WorldMap.HighPass", gemPrice = 50, onlinePriceType = "Gems",
    view = TILTED, inventorySoundGroup = "item_metal",
  }),
}
