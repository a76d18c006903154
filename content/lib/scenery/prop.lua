-- What all scenery is made with: a static object from shapes and colliders, and the parts that many props share.

local args = require "lib/args"
local P, S = require "lib/palette", require "lib/shapes"

local prop = {}

--- `fields` has `shapes`, perhaps `far` (simpler shapes) or `small`, and as its list part colliders and children.
function prop.new(name, fields)
  args.check(fields, "prop.new", "shapes far small")
  local renderer = MeshRenderer { mesh = S.mesh(fields.shapes), farMesh = fields.far and S.mesh(fields.far) or nil, small = fields.small }
  return object(name) { static = true, renderer, { table.unpack(fields) } }
end

--- A collider for a box that stands on `at`, or on the origin.
function prop.block(size, at)
  at = at or { 0, 0, 0 }
  return BoxCollider { size = size, center = { at[1], at[2] + size[2] / 2, at[3] } }
end

--- A collider for something upright and round. It begins below the ground, so that its foot is no ramp.
function prop.post(radius, height, at)
  at = at or { 0, 0, 0 }
  return CapsuleCollider { radius = radius, height = height + radius, center = { at[1], (height - radius) / 2, at[3] } }
end

--- A box that stands on `at`.
function prop.slab(size, at, color, more)
  return S.box(with({ size = size, position = { at[1], at[2] + size[2] / 2, at[3] }, color = color }, more or {}))
end

--- A flame with its flickering light. `effect` names the particles.
function prop.fire(position, effect, range, intensity)
  return object "Fire" {
    position = position,
    ParticleSystem { effect = effect },
    object "Glow" {
      position = { 0, 0.3, 0 },
      Light { color = P.mix(P.fire, P.flame, 0.55), range = range, intensity = intensity, flicker = 0.16 },
    },
  }
end

--- `count` variants from `build(random)`, and a function that picks one of them with a generator.
function prop.variants(seed, count, build)
  local variants = {}
  for i = 1, count do variants[i] = build(rng(seed * 100 + i), i) end
  return function(random) return variants[math.min(math.floor(random() * count) + 1, count)] end
end

--- A seed for a shape's `rough`.
function prop.seed(random)
  return math.floor(random(0, 10000))
end

return prop
