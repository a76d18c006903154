-- The services of the rules that every game scene holds.
local id, balance = require("lib/items").id, require "lib/items/balance"

return {
  object "Item Database" {
    ItemDatabase {
      databaseAsset = "items/catalogue", fistsItemID = id.fists, healthPotionID = id.health_potion, energyPotionID = id.energy_potion,
    },
    CurrencyService { exchangeRate = balance.GOLD_PER_GEM },
  },
}
