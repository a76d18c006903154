-- Wraps an item's mesh into the template of its model. Each builder takes { name, mesh } and its measures;
-- docs/animation.md says how the meshes must lie.

local args = require "lib/args"
local P = require "lib/palette"

local weapons = {}

-- What an item's model row may hold; each builder uses the measures that it needs.
local MODEL = "name mesh build length radius"

local HIT_EFFECTS = { characterHitEffectPrefab = "effects/character_hit", genericHitEffectPrefab = "effects/generic_hit" }

--- `length` is from the grip to the point.
function weapons.sword(spec)
  args.check(spec, "weapons.sword", MODEL)
  local length = spec.length or 0.95
  local function ribbon(from, time, color)
    return TrailRenderer { from = { 0, 0, from * length }, to = { 0, 0, length }, time = time, color = color }
  end
  return object(spec.name) {
    layer = "Weapon",
    MeshRenderer { mesh = spec.mesh },
    -- Wider and longer than the blade: a swing that looks as if it lands must land.
    CapsuleCollider { center = { 0, 0, 0.55 * length }, radius = 0.22, height = length + 0.45, axis = 2, trigger = true },
    SwordStatus(with(HIT_EFFECTS, {
      trailRenderer = ref "Skill Trail",
      onSwingStart = call(".", "TrailRenderer.SetEmitting", true),
      onSwingEnd = call(".", "TrailRenderer.SetEmitting", false),
    })),
    BlockStatus { hitEffectPrefab = "effects/block" },
    ribbon(0.45, 0.12, P.alpha(P.white, 0.55)),
    object "Skill Trail" { ribbon(0.15, 0.24, P.alpha(P.flame, 0.85)) },
    object "impact_offset" { position = { 0, 0, 0.75 * length } },
  }
end

function weapons.shield(spec)
  args.check(spec, "weapons.shield", MODEL)
  return object(spec.name) {
    layer = "Weapon",
    MeshRenderer { mesh = spec.mesh },
    SphereCollider { center = { 0, 0, 0.25 }, radius = (spec.radius or 0.3) + 0.3, trigger = true },
    ShieldStatus(HIT_EFFECTS),
    BlockStatus { hitEffectPrefab = "effects/block" },
    object "impact_offset" { position = { 0, 0, 0.3 } },
  }
end

--- The mesh is the stave alone, `length` from tip to tip; the string is added here.
function weapons.bow(spec)
  args.check(spec, "weapons.bow", MODEL)
  local half, BRACE = (spec.length or 1.3) / 2, -0.15
  local function pose(z) return { localPosition = { 0, 0, z }, localRotation = { 0, 0, 0 } } end
  return object(spec.name) {
    BowIK {
      bowBones = { ref "Stave" }, stringBone = ref "String", drawSpeed = 6, releaseSpeed = 9, stringWeight = 1, bowWeight = 1,
      releasedBowPose = { pose(0) }, drawnBowPose = { pose(-0.03) },
      releaseEasing = { { 0, 0 }, { 0.6, 0.05 }, { 1, 1 } },
    },
    LineRenderer { points = { ref "Stave/Top", ref "String", ref "Stave/Bottom" }, width = 0.008, color = P.bone },
    object "Stave" {
      MeshRenderer { mesh = spec.mesh },
      object "Top" { position = { 0, half, BRACE } },
      object "Bottom" { position = { 0, -half, BRACE } },
    },
    object "String" { position = { 0, 0, BRACE } },
  }
end

local function plain(spec)
  args.check(spec, "weapons.plain", MODEL)
  return object(spec.name) { MeshRenderer { mesh = spec.mesh } }
end
weapons.rifle, weapons.staff, weapons.book, weapons.quiver = plain, plain, plain, plain

--- A part of the body that strikes. `id` is the argument of the clips' OnMeleeAttackBegin.
function weapons.body_part(name, id, radius)
  return object(name) {
    layer = "Weapon",
    SphereCollider { radius = radius, trigger = true },
    UnarmedAttackTrigger(with(HIT_EFFECTS, { id = id })),
  }
end

function weapons.fist() return weapons.body_part("Fist", "fist", 0.35) end

return weapons
