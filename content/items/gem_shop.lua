local stacks = require("lib/items").stacks

return object "Gem Shop" {
  GemShop { levelRange = 5, itemTiers = {
    { name = "Valley", items = stacks {
      { "health_potion", 30 }, { "energy_potion", 30 }, { "scroll_of_learning", 5 }, { "scroll_of_fortune", 5 }, "pass_key",
      "garnet_ring", "knights_sword", "yew_recurve", "ember_staff", "amber_pendant",
    } },
    { name = "Highlands", items = stacks {
      { "greater_health_potion", 30 }, { "greater_energy_potion", 30 }, { "champions_brew", 10 }, "grey_horse",
      "winterleaf", "oakheart", "greensong", "rimecaller", "duelists_signet", "thunderfall", "hailstone", "tear_of_the_lake",
    } },
    { name = "Summit", items = stacks {
      { "royal_elixir", 30 }, "dawnbringer", "wyrmward", "worldscar", "skysplitter", "dragons_cough",
      "staff_of_the_noon_star", "band_of_three", "heart_of_velmorian",
    } },
  } },
}
