-- A practice ground. A bandit who comes back once waits at z = 24, and a wolf that also rakes with its claws at z = -24.
local weapons = require "lib/weapons"

local function post(name, x) return object(name) { position = { x, 0, 24 }, rotation = { 0, 180, 0 } } end

return scene "Sandbox_Combat" {
  require("lib/sandbox/stage").escape,
  require "lib/game_scene" { id = "sandbox_combat", testing = true },
  require "lib/scenery/daylight",
  require "lib/scenery/lawn"(90),

  post("Left Post", -3), post("Right Post", 3),
  instance "characters/bandit" {
    name = "Revenant", position = { 0, 0, 24 }, rotation = { 0, 180, 0 },
    ResurectOnCharacterDeath { delay = 4, characterPrefab = "characters/bandit", spawnPoints = { ref "Left Post", ref "Right Post" } },
  },
  instance "characters/wolf" {
    name = "Clawed Wolf", position = { 0, 0, -24 },
    DisolveBodyOnCharacterDeath { destroyMode = "Disable" },
    UnarmedAttackController { unarmedAttackTriggers = { ref "Tooth and Claw" } },
    object "Tooth and Claw" { UnarmedAttackGroup { id = "bite", unarmedAttackTriggers = { ref "Jaws", ref "Claws" } } },
    with(weapons.body_part("Claws", "claws", 0.4), { position = { 0, 0.5, 1 } }),
  },

  instance "sandbox/combat/volley" { position = { -4, 0, 8 } },
  instance "sandbox/combat/meteor" { position = { 4, 30, 8 } },
}
