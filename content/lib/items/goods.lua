-- The meshes of potions, keys, trophies and the other things that stack. They stand on the origin at their true size.

local P, S = require "lib/palette", require "lib/shapes"

local goods = {}

local GLASS = P.mix(P.ice, P.white, 0.5)

-- The filled part of a bottle from the bottom up; the neck is added above it.
local BOTTLES = {
  vial = { { 0.03, 0 }, { 0.045, 0.02 }, { 0.045, 0.14 } },
  round = { { 0.04, 0 }, { 0.085, 0.04 }, { 0.09, 0.09 }, { 0.06, 0.14 } },
  cone = { { 0.085, 0 }, { 0.095, 0.025 }, { 0.048, 0.14 } },
  grand = { { 0.05, 0 }, { 0.04, 0.02 }, { 0.11, 0.1 }, { 0.11, 0.14 }, { 0.07, 0.18 } },
}

function goods.bottle(shape, liquid)
  local body = BOTTLES[shape]
  local brim = body[#body]
  return S.mesh {
    S.lathe { profile = body, sides = 8, color = liquid, glow = 0.3, vary = 0.08 },
    S.lathe {
      position = { 0, brim[2], 0 }, sides = 8,
      profile = { { brim[1], 0 }, { 0.026, 0.028 }, { 0.026, 0.06 }, { 0.036, 0.063 }, { 0.036, 0.075 } },
      colors = { GLASS, GLASS, GLASS, shape == "grand" and P.gold or GLASS },
    },
    S.cylinder { position = { 0, brim[2] + 0.075, 0 }, radius = 0.02, top = 0.026, height = 0.032, sides = 6, color = P.wood },
  }
end

function goods.coins()
  local function stack(x, z, count)
    return S.each(count, function(i)
      return S.cylinder {
        position = { x + math.sin(i * 2.4) * 0.008, (i - 1) * 0.024, z + math.cos(i * 1.7) * 0.008 },
        radius = 0.06, height = 0.022, sides = 8, color = P.shade(P.gold, i % 2 == 0 and 1.08 or 0.9), glow = 0.2,
      }
    end)
  end
  return S.mesh { stack(0, 0.05, 7), stack(-0.105, -0.02, 4), stack(0.1, -0.03, 3), stack(0, -0.12, 1) }
end

function goods.key(metal, gem)
  return S.mesh {
    S.torus { position = { 0, 0.26, 0 }, rotation = { 90, 0, 0 }, radius = 0.055, thickness = 0.028, sides = 8, color = metal },
    S.cylinder { radius = 0.015, height = 0.21, sides = 6, color = metal },
    S.box { position = { 0.035, 0.02, 0 }, size = { 0.06, 0.026, 0.018 }, color = metal },
    S.box { position = { 0.03, 0.065, 0 }, size = { 0.05, 0.026, 0.018 }, color = metal },
    gem and S.blob { position = { 0, 0.26, 0 }, radius = 0.04, detail = 0, color = gem, glow = 0.7 } or nil,
  }
end

function goods.scroll(ribbon)
  return S.mesh {
    S.lathe {
      profile = { { 0.04, 0.02 }, { 0.038, 0.13 }, { 0.042, 0.13 }, { 0.042, 0.17 }, { 0.038, 0.17 }, { 0.04, 0.28 } },
      colors = { P.parchment, ribbon, ribbon, ribbon, P.parchment }, sides = 8,
    },
    S.cylinder { position = { 0, -0.005, 0 }, radius = 0.016, height = 0.31, sides = 6, color = P.bark },
    S.blob { position = { 0, 0.15, -0.04 }, size = { 0.06, 0.06, 0.025 }, detail = 0, color = P.shade(ribbon, 0.8) },
  }
end

--- A horse's head in profile, like a carved chessman.
function goods.horse(coat, mane)
  return S.mesh {
    S.extrusion {
      outline = {
        { -0.09, 0.02 }, { -0.08, 0.16 }, { -0.02, 0.27 }, { 0, 0.33 }, { 0.03, 0.27 }, { 0.15, 0.17 }, { 0.125, 0.125 },
        { 0.03, 0.16 }, { 0.08, 0.02 },
      },
      depth = 0.08, bevel = 0.012, color = coat,
    },
    S.tube { path = { { 0, 0.28, 0 }, { -0.06, 0.23, 0 }, { -0.095, 0.15, 0 }, { -0.105, 0.04, 0 } }, radius = 0.028, sides = 4, color = mane },
    S.blob { position = { 0.04, 0.222, -0.04 }, radius = 0.012, detail = 0, color = P.ink },
    S.cylinder { radius = 0.11, top = 0.095, height = 0.03, sides = 8, color = P.gold },
  }
end

function goods.pelt(fur)
  local half = {
    { 0, 0.43 }, { 0.025, 0.41 }, { 0.045, 0.36 }, { 0.075, 0.35 }, { 0.05, 0.31 }, { 0.09, 0.3 }, { 0.16, 0.33 }, { 0.175, 0.29 },
    { 0.115, 0.23 }, { 0.11, 0.14 }, { 0.175, 0.06 }, { 0.15, 0.03 }, { 0.08, 0.075 }, { 0, 0.06 },
  }
  return S.mesh {
    S.extrusion { outline = half, depth = 0.02, color = P.mix(fur, P.bone, 0.45), mirror = true },
    S.blob { position = { 0, 0.19, 0 }, size = { 0.19, 0.27, 0.07 }, detail = 1, rough = 0.008, color = fur, vary = 0.12 },
    S.blob { position = { 0, 0.36, 0 }, size = { 0.085, 0.13, 0.07 }, detail = 0, color = fur },
    S.tube { path = { { 0, 0.08, 0 }, { 0.015, 0, 0 }, { 0.06, -0.06, 0 } }, radii = { 0.018, 0.034, 0.006 }, sides = 5, color = fur },
  }
end

function goods.fang()
  return S.mesh {
    S.tube {
      path = { { 0, 0, 0 }, { 0, 0.04, 0 }, { 0.015, 0.12, 0 }, { 0.05, 0.19, 0 }, { 0.1, 0.23, 0 } },
      radii = { 0.03, 0.042, 0.036, 0.022, 0.002 }, colors = { P.path, P.bone, P.bone, P.snow }, sides = 6,
    },
  }
end

function goods.goblet(metal)
  return S.mesh {
    S.lathe {
      profile = { { 0.06, 0 }, { 0.014, 0.025 }, { 0.014, 0.09 }, { 0.06, 0.125 }, { 0.072, 0.21 }, { 0.06, 0.21 }, { 0, 0.14 } },
      sides = 8, color = metal,
    },
    S.around(4, S.blob { position = { 0, 0.165, 0.064 }, radius = 0.015, detail = 0, color = P.red }),
  }
end

function goods.gem(color)
  return S.mesh { S.lathe { profile = { { 0, 0 }, { 0.1, 0.11 }, { 0.06, 0.16 } }, sides = 7, color = color, glow = 0.35, vary = 0.16 } }
end

--- The leaves that stay in the ground when a plant is picked.
function goods.leaves()
  return S.around(6, S.blob {
    position = { 0, 0.07, 0.12 }, rotation = { -28, 0, 0 }, size = { 0.11, 0.025, 0.28 }, detail = 0, color = P.leaf, sway = 0.02,
  })
end

function goods.herb(petals)
  local function flower(lean, turn, height)
    return S.group {
      rotation = { lean, turn, 0 },
      S.cylinder { radius = 0.011, height = height, sides = 3, color = P.moss },
      S.group {
        position = { 0, height, 0 },
        S.around(5, S.blob {
          position = { 0, 0.02, 0.045 }, rotation = { -35, 0, 0 }, size = { 0.065, 0.02, 0.1 }, detail = 0, color = petals, glow = 0.35,
        }),
        S.blob { position = { 0, 0.015, 0 }, radius = 0.025, detail = 0, color = P.flame, glow = 0.5 },
      },
    }
  end
  return S.mesh { goods.leaves(), flower(-6, 0, 0.5), flower(24, 110, 0.4), flower(26, 250, 0.34) }
end

--- A joint of meat with the bone showing, `size` 1 being a haunch of venison.
function goods.meat(flesh, size)
  local k = size or 1
  return S.mesh {
    S.blob { position = { 0, 0.08 * k, 0 }, rotation = { 0, 0, 70 }, size = { 0.16 * k, 0.3 * k, 0.13 * k }, detail = 1, color = flesh, vary = 0.1 },
    S.blob { position = { 0.03 * k, 0.1 * k, 0.02 * k }, rotation = { 0, 0, 70 }, size = { 0.11 * k, 0.2 * k, 0.1 * k }, detail = 0, color = P.mix(flesh, P.bone, 0.35) },
    S.tube { path = { { 0.12 * k, 0.11 * k, 0 }, { 0.22 * k, 0.13 * k, 0 } }, radii = { 0.022 * k, 0.018 * k }, sides = 5, color = P.bone },
    S.blob { position = { 0.23 * k, 0.13 * k, 0 }, radius = 0.028 * k, detail = 0, color = P.bone },
  }
end

--- A shed antler: the beam and its tines.
function goods.antler(horn)
  local function tine(from, to) return S.tube { path = { from, to }, radii = { 0.012, 0.003 }, sides = 4, color = horn } end
  return S.mesh {
    S.tube { path = { { 0, 0.02, 0 }, { 0.06, 0.14, 0 }, { 0.04, 0.28, 0 }, { 0.09, 0.4, 0 } }, radii = { 0.022, 0.017, 0.012, 0.004 }, sides = 5, color = horn },
    S.blob { position = { 0, 0.02, 0 }, radius = 0.03, detail = 0, color = P.mix(horn, P.bark, 0.4) },
    tine({ 0.04, 0.08, 0 }, { 0.12, 0.12, 0.02 }), tine({ 0.05, 0.2, 0 }, { 0.13, 0.26, -0.02 }), tine({ 0.04, 0.3, 0 }, { -0.03, 0.38, 0 }),
  }
end

return goods
