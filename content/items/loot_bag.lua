local P, S, loot = require "lib/palette", require "lib/shapes", require "lib/loot"

return object "Loot Bag" {
  layer = "Interactable",
  MeshRenderer { mesh = S.mesh {
    S.lathe {
      profile = { { 0.14, 0 }, { 0.24, 0.08 }, { 0.23, 0.22 }, { 0.07, 0.36 }, { 0.13, 0.47 }, { 0, 0.42 } },
      sides = 8, rough = 0.018, seed = 3, color = P.mix(P.path, P.leather, 0.35), vary = 0.08,
    },
    S.torus { position = { 0, 0.36, 0 }, radius = 0.075, thickness = 0.04, sides = 6, color = P.red },
    S.tube { path = { { 0.06, 0.36, -0.06 }, { 0.15, 0.31, -0.11 }, { 0.19, 0.21, -0.17 } }, radius = 0.014, sides = 4, color = P.red },
  } },
  SphereCollider { center = { 0, 0.5, 0 }, radius = 1.1, trigger = true },
  -- Low enough to be stepped over.
  BoxCollider { center = { 0, 0.05, 0 }, size = { 0.3, 0.1, 0.3 } },
  loot.container {},
  LootBag { containerUIPrefab = "ui/container_window", openingSoundGroup = "bag_open", closingSoundGroup = "item_cloth" },
  RuntimeDataCollector { resourceID = "loot_bag" },
  GameObjectSerializer { id = "bag", keepTransform = true },
  loot.sparkle(0.25),
}
