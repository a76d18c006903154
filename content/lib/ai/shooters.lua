-- Builds an outlaw who fights from afar:
--
--   shooter {
--     name = "Bandit Archer", level = 2, stats = { ... }, drops = { see lib/loot }, looks = { see lib/looks },
--     weapon = "hunting_bow", quiver = "hide_quiver",   -- keys of lib/items: a bow with its quiver, a rifle,
--                                                        -- or a staff or spell book, which casts the spell it comes with
--     memory = { shotInterval = 3 },                    -- where its mind differs from lib/ai/rigs
--     scale = 1.05,
--   }
local args = require "lib/args"
local items, outlaw, rigs = require "lib/items", require "lib/ai/outlaw", require "lib/ai/rigs"

-- A blow at the body staggers as it does a swordsman; the clips of sword strokes name which way.
local STROKES = { "slash", "backhand", "overhead" }
local HIT_REACTIONS = AnimationSyncLookup { keys = STROKES, values = { 2, 1, 0 } }

-- Metres from the aim's centre, over the metres to the target: close shots land, far ones may go wide.
local ACCURACY = { { 4, 0 }, { 12, 0.25 }, { 25, 0.8 } }
-- The upper body turns fully to a target at a distance, and barely to one at arm's length.
local AIM_STRENGTH = { { 1, 0.2 }, { 3, 1 } }

local CONTROLLERS = { Bow = "controllers/bandit_bow", Rifle = "controllers/bandit_rifle",
                      Staff = "controllers/bandit_staff", SpellBook = "controllers/bandit_book" }
local models = {}

local function model(type)
  models[type] = models[type] or outlaw.model(CONTROLLERS[type], nil, true)
  return models[type]
end

local function controller(spec, weapon)
  local shared = { attackToHitLookup = HIT_REACTIONS, accuracy = ACCURACY, aimStrengthByDistance = AIM_STRENGTH }
  if weapon.type == "Bow" or weapon.type == "Rifle" then
    return AIControllerRanged(with(shared, { weaponItemID = weapon.id, quiverItemID = spec.quiver and items.id[spec.quiver] })),
      rigs.ranged(spec.memory)
  end
  return AIControllerMagic(with(shared, { weaponItemID = weapon.id })), rigs.magic(spec.memory)
end

return function(spec)
  args.check(spec, "shooter", "name level stats drops looks weapon quiver memory scale")
  local weapon = with(items.get(spec.weapon).fields, { id = items.id[spec.weapon] })
  assert(CONTROLLERS[weapon.type], spec.name .. ": " .. spec.weapon .. " is no weapon to shoot with")
  local control, rig = controller(spec, weapon)
  return outlaw.body(spec, {
    model = model(weapon.type),
    -- A corpse must not catch the shots meant for the living.
    onDead = call("Hitbox", "SetActive", false),
    controller = control,
    extras = AIAimController {},
    rig = rig,
  })
end
