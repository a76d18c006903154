-- Builds a sword-and-shield outlaw:
--
--   bandit {
--     name = "Bandit", level = 1, stats = { ... }, drops = { see lib/loot }, looks = { see lib/looks },
--     sword = "bandit_sabre", shield = "wooden_shield",   -- keys of lib/items; the shield may be left out
--     memory = { attackInterval = 2 },                    -- where its mind differs from lib/ai/rigs
--     scale = 1.1, ragdoll = true,                        -- with `ragdoll` it is flung down instead of sinking
--   }
local args = require "lib/args"
local fighter, items, outlaw = require "lib/fighter", require "lib/items", require "lib/ai/outlaw"
local rigs = require "lib/ai/rigs"

local STROKES = { "slash", "backhand", "overhead" }
local HIT_REACTIONS = AnimationSyncLookup { keys = STROKES, values = { 2, 1, 0 } }
local BLOCKS = AnimationSyncLookup { keys = STROKES, values = { 0, 1, 2 } }

local CONTROLLER = "controllers/bandit"
local MODEL, RAGDOLL_MODEL = outlaw.model(CONTROLLER), outlaw.model(CONTROLLER, fighter.ragdoll_limbs())

-- A corpse must not catch the shots meant for the living. A ragdoll has no clip to groan or to disarm its sword.
local function on_dead(ragdoll)
  if not ragdoll then return call("Hitbox", "SetActive", false) end
  return { call(".", "OnPlayDieSound"), call(".", "OnDisableSwordCollision", 1) }
end

return function(spec)
  args.check(spec, "bandit", "name level stats drops looks sword shield memory scale ragdoll")
  return outlaw.body(spec, {
    model = spec.ragdoll and RAGDOLL_MODEL or MODEL,
    onDead = on_dead(spec.ragdoll),
    controller = AIControllerMelee {
      swordItemID = items.id[spec.sword], shieldItemID = spec.shield and items.id[spec.shield],
      attackToHitLookup = HIT_REACTIONS, attackToBlockLookup = BLOCKS,
    },
    rig = rigs.melee(spec.memory),
  })
end
