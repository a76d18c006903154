-- Armour and jewellery as they lie on a shelf, for their icons. On the hero, armour is an avatar slot.
-- Each takes a `look`: its cut ("plate", "leather" or "cloth") and a main and a trim colour. The front faces -Z.

local args = require "lib/args"
local P, S = require "lib/palette", require "lib/shapes"

local apparel = {}

local function dark(look) return P.shade(look.main, 0.68) end

local function stud(look, position, radius)
  return S.blob { position = position, radius = radius, detail = 0, color = look.gem or look.trim, glow = look.gem and 0.6 or 0 }
end

function apparel.torso(look)
  local hem = look.cut == "cloth" and { 0.28, -0.3 } or { 0.21, -0.04 }
  local sleeve = look.cut == "cloth" and { 0.08, 0.08, 0.11 } or { 0.085, 0.075, 0.06 }
  return S.mesh {
    S.lathe {
      profile = { hem, { hem[1] - 0.008, hem[2] + 0.04 }, { 0.165, 0.1 }, { 0.165, 0.16 }, { 0.225, 0.38 }, { 0.2, 0.49 }, { 0.1, 0.54 }, { 0.095, 0.58 } },
      colors = { look.trim, dark(look), P.bark, look.main, look.main, look.main, look.trim }, sides = 8, scale = { 1, 1, 0.62 },
    },
    S.tube {
      path = { { 0.16, 0.46, 0 }, { 0.27, 0.37, 0 }, { 0.32, look.cut == "cloth" and 0.1 or 0.24, 0 } }, radii = sleeve,
      sides = 6, colors = { look.main, dark(look) }, mirror = true,
    },
    S.box {
      position = { 0, 0.34, -0.125 }, rotation = { -7, 0, look.cut == "leather" and 38 or 0 },
      size = { 0.045, look.cut == "leather" and 0.44 or 0.34, 0.03 }, color = look.trim,
    },
    stud(look, { 0, 0.13, -0.11 }, 0.042),
  }
end

local HELMETS = {
  plate = function(look)
    return S.group {
      S.lathe {
        profile = { { 0.135, -0.14 }, { 0.13, 0.02 }, { 0.14, 0.025 }, { 0.138, 0.06 }, { 0.1, 0.14 }, { 0, 0.19 } },
        colors = { look.main, look.trim, look.trim, look.main, look.main }, sides = 10,
      },
      S.box { position = { 0, -0.01, -0.11 }, size = { 0.16, 0.035, 0.06 }, color = P.ink },
      S.box { position = { 0, -0.07, -0.115 }, size = { 0.04, 0.13, 0.05 }, color = P.ink },
      S.blob { position = { 0, 0.2, 0.02 }, size = { 0.05, 0.14, 0.24 }, detail = 0, color = look.gem or P.red },
    }
  end,
  leather = function(look)
    return S.group {
      S.lathe {
        profile = { { 0.19, -0.19 }, { 0.18, -0.16 }, { 0.12, -0.1 }, { 0.145, 0.02 }, { 0.1, 0.13 }, { 0, 0.21 } },
        colors = { look.trim, dark(look), look.main, look.main, look.main }, sides = 8,
      },
      S.blob { position = { 0, 0, -0.1 }, size = { 0.17, 0.2, 0.1 }, detail = 1, color = P.ink },
      stud(look, { 0, -0.125, -0.14 }, 0.026),
    }
  end,
  cloth = function(look)
    return S.group {
      S.cylinder { radius = 0.23, top = 0.12, height = 0.04, sides = 10, color = dark(look) },
      S.tube {
        path = { { 0, 0.02, 0 }, { 0, 0.08, 0 }, { 0.01, 0.22, 0 }, { 0.06, 0.32, 0 }, { 0.14, 0.34, 0 } },
        radii = { 0.13, 0.118, 0.07, 0.04, 0.005 }, colors = { look.trim, look.main, look.main, look.main }, sides = 8,
      },
      stud(look, { 0, 0.06, -0.125 }, 0.03),
    }
  end,
}

function apparel.helmet(look) return S.mesh { HELMETS[look.cut](look) } end

function apparel.trousers(look)
  return S.mesh {
    S.lathe {
      profile = { { 0.2, 0.52 }, { 0.18, 0.66 }, { 0.18, 0.72 } }, colors = { look.main, P.bark }, sides = 8, scale = { 1, 1, 0.62 },
    },
    stud(look, { 0, 0.69, -0.115 }, 0.04),
    S.group {
      mirror = true,
      S.tube {
        path = { { 0.095, 0.58, 0 }, { 0.125, 0.3, 0 }, { 0.14, 0.05, 0 }, { 0.14, 0, 0 } }, radii = { 0.105, 0.085, 0.065, 0.07 },
        colors = { look.main, dark(look), look.trim }, sides = 6,
      },
      look.cut ~= "cloth" and S.blob { position = { 0.125, 0.3, -0.06 }, size = { 0.12, 0.14, 0.08 }, detail = 0, color = look.trim } or nil,
    },
  }
end

function apparel.boots(look)
  local function boot(x, z)
    return S.group {
      position = { x, 0, z }, rotation = { 0, 115, 0 },
      S.lathe {
        profile = { { 0.065, 0.02 }, { 0.058, 0.12 }, { 0.072, 0.25 }, { 0.088, 0.25 }, { 0.092, 0.32 } },
        colors = { dark(look), look.main, look.trim, look.trim }, sides = 7,
      },
      S.loft {
        sections = {
          { at = { 0, 0.06, -0.07 }, size = { 0.11, 0.11 } }, { at = { 0, 0.06, 0.06 }, size = { 0.13, 0.125 } },
          { at = { 0, 0.04, 0.16 }, size = { 0.11, 0.075 } }, { at = { 0, look.cut == "cloth" and 0.08 or 0.03, 0.22 }, size = { 0.04, 0.035 } },
        },
        sides = 6, color = look.main,
      },
      S.box { position = { 0, 0.005, 0.05 }, size = { 0.115, 0.022, 0.25 }, color = P.bark },
    }
  end
  return S.mesh { boot(-0.07, -0.08), boot(0.05, 0.12) }
end

function apparel.gloves(look)
  return S.mesh {
    S.lathe {
      profile = { { 0.085, -0.17 }, { 0.078, -0.135 }, { 0.052, -0.03 }, { 0.055, 0 } },
      colors = { look.trim, look.main, dark(look) }, sides = 7, scale = { 1, 1, 0.7 },
    },
    S.box { position = { 0, 0.05, 0 }, size = { 0.125, 0.12, 0.055 }, bevel = 0.015, color = look.main },
    S.each(4, function(i)
      local x = (i - 2.5) * 0.031
      return S.beam { from = { x, 0.1, 0 }, to = { x * 1.35, 0.205 - math.abs(x) * 0.6, 0 }, radius = 0.018, sides = 5, color = dark(look) }
    end),
    S.beam { from = { -0.045, 0.02, 0 }, to = { -0.115, 0.095, 0 }, radius = 0.02, sides = 5, color = dark(look) },
    stud(look, { 0, 0.05, -0.026 }, 0.025),
  }
end

function apparel.shoulders(look)
  local function lame(i)
    return S.lathe {
      position = { 0.1 + i * 0.035, -0.06 * i, 0 }, rotation = { 0, 0, -22 }, scale = { 1.1 - i * 0.1, 1, 1.1 - i * 0.1 },
      profile = { { 0.14, 0 }, { 0.135, 0.025 }, { 0.095, 0.09 }, { 0, 0.125 } },
      colors = { look.trim, i == 1 and look.main or dark(look), look.main }, sides = 8,
    }
  end
  return S.mesh {
    S.group { mirror = true, S.each(look.cut == "plate" and 3 or 2, lame), stud(look, { 0.155, 0, -0.11 }, 0.028) },
    S.box { position = { 0, -0.04, -0.05 }, size = { 0.14, 0.04, 0.03 }, color = P.bark },
  }
end

function apparel.ring(look)
  return S.mesh {
    S.torus { rotation = { 90, 0, 0 }, radius = 0.1, thickness = 0.04, sides = 12, color = look.trim },
    S.cylinder { position = { 0, 0.1, 0 }, radius = 0.035, top = 0.055, height = 0.035, sides = 6, color = look.trim },
    S.blob { position = { 0, 0.155, 0 }, radius = 0.055, detail = 0, color = look.gem, glow = 0.5 },
  }
end

function apparel.necklace(look)
  return S.mesh {
    S.tube {
      path = { { 0, 0, 0 }, { 0.08, 0.09, 0 }, { 0.125, 0.19, 0 }, { 0.09, 0.27, 0 }, { 0, 0.3, 0 } },
      radius = 0.011, sides = 4, color = look.trim, mirror = true,
    },
    S.torus { position = { 0, -0.06, 0 }, rotation = { 90, 0, 0 }, radius = 0.065, thickness = 0.028, sides = 6, color = look.trim },
    S.blob { position = { 0, -0.06, 0 }, size = { 0.11, 0.12, 0.07 }, detail = 0, color = look.gem, glow = 0.5 },
  }
end

function apparel.fist()
  return S.mesh {
    S.cylinder { position = { 0, -0.13, 0 }, radius = 0.05, height = 0.1, sides = 6, color = P.bone },
    S.box { position = { 0, 0.02, 0 }, size = { 0.13, 0.12, 0.07 }, bevel = 0.02, color = P.skin },
    S.each(4, function(i)
      return S.box { position = { (i - 2.5) * 0.034, 0.06, -0.035 }, size = { 0.032, 0.075, 0.06 }, bevel = 0.01, color = P.skin }
    end),
    S.beam { from = { -0.07, -0.01, -0.03 }, to = { 0.01, 0.005, -0.07 }, radius = 0.02, sides = 5, color = P.shade(P.skin, 0.9) },
  }
end

-- A piece is built from its suit's look; see lib/figure/suits.
for name, build in pairs(apparel) do
  apparel[name] = function(look)
    args.check(look, "apparel." .. name, "cut rank main trim cloth gem")
    return build(look)
  end
end

return apparel
