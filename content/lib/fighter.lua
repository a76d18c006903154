-- What a character needs in order to be fought. Each builder gives a list to put in an object.

local args = require "lib/args"
local fighter = {}

local DISSOLVE = "materials/dissolve"

--- The one collider that attacks meet: upright, or along Z when it has a `length`, with its back at `height`.
function fighter.hitbox(spec)
  args.check(spec, "fighter.hitbox", "height radius length")
  spec = spec or {}
  local height, radius = spec.height or 1.8, spec.radius or 0.42
  local shape = spec.length
    and { axis = 2, height = spec.length, center = { 0, height - radius, 0 } }
    or { axis = 1, height = height, center = { 0, height / 2, 0 } }
  return object "Hitbox" { layer = "Hitbox", CapsuleCollider(with(shape, { radius = radius })), CharacterHitbox {} }
end

--- For the root: the hitbox (`height`, `radius`, `length`; none with `hitbox = false`), the points that shots, numbers
--- and the shot camera aim at, the shove for whoever lands on its head,
--- and the corpse's dissolving (`dissolve`: "Disable", "Destroy", or false for none).
function fighter.parts(spec)
  args.check(spec, "fighter.parts", "height radius length hitbox dissolve")
  spec = spec or {}
  local height = spec.height or 1.8
  return {
    AS_BulletHiter { followTarget = ref "camera_marker", lookAtTarget = ref "hit_marker" },
    spec.dissolve ~= false and DisolveBodyOnCharacterDeath {
      disolveMaterial = DISSOLVE, disolveSpeed = 0.7, destroyMode = spec.dissolve or "Disable",
    },
    PushCharacterController { pushForce = 4, forceReductionSpeed = 8, maxOffset = 0.35 },
    spec.hitbox ~= false and fighter.hitbox { height = spec.height, radius = spec.radius, length = spec.length },
    object "hit_marker" { position = { 0, 0.68 * height, 0 } },
    -- The shot camera comes as close as a metre to what it follows, so that is a point ahead of the body.
    object "camera_marker" { position = { 0, 0.8 * height, 1.6 } },
    object "popup_marker" { position = { 0, height, 0 } },
  }
end

--- For a mount's root: dissolves it when it is sent away.
function fighter.dissolve_effect(delay) return DisolveBodyEffect { disolveMaterial = DISSOLVE, disolveDelay = delay } end

--- For the root of a beast of another height than a man's: the conditions' effects at its own size.
function fighter.low_effects()
  local stunned, burning = "effects/low/stunned", "effects/low/burning"
  return OverrideSkillEffects { effectPrefabs = {
    HeavySmashStun = stunned, RainOfArrowsStun = stunned, PrecisionShotStun = stunned,
    BurnDown = burning, SkyOnFireStun = burning,
  } }
end

--- For the root of a humanoid whose skeleton has the `ragdoll_limbs`.
function fighter.ragdoll() return Ragdoll { impactForce = 120, mainCollider = ref "." } end

--- The extras that make a ragdoll of the humanoid skeleton: humanoid:objects(fighter.ragdoll_limbs()).
function fighter.ragdoll_limbs()
  -- `length` runs up from the bone, or down when it is negative.
  local function limb(length, radius, mass, swing)
    return {
      layer = "Ragdoll",
      CapsuleCollider { radius = radius, height = math.abs(length) + radius, center = { 0, length / 2, 0 }, enabled = false },
      RigidBody { mass = mass, kinematic = true },
      RagdollLimb {},
      swing and Joint { swingLimit = swing } or false,
    }
  end
  local limbs = { Hips = limb(0.2, 0.14, 14), Chest = limb(0.24, 0.15, 16, 25), Head = limb(0.2, 0.11, 5, 35) }
  for _, side in ipairs { "Left", "Right" } do
    limbs[side .. "UpperArm"] = limb(-0.29, 0.06, 3, 85)
    limbs[side .. "Forearm"] = limb(-0.34, 0.05, 2, 60)
    limbs[side .. "UpperLeg"] = limb(-0.42, 0.085, 8, 55)
    limbs[side .. "LowerLeg"] = limb(-0.46, 0.07, 5, 45)
  end
  return limbs
end

return fighter
