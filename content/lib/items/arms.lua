-- The meshes of everything that is held. The grip is at the origin; docs/animation.md gives each kind's axes.
-- A `style` gives the colours: metal, trim, wood, wrap, and a glowing gem on the finer pieces.

local P, S, args = require "lib/palette", require "lib/shapes", require "lib/args"

local arms = {}

local ALONG_Z = { 90, 0, 0 }

--- A round bar along Z.
local function rod(from, to, radius, color, top)
  return S.cylinder {
    position = { 0, 0, from }, rotation = ALONG_Z, height = to - from, radius = radius, top = top, sides = 6, color = color,
  }
end

--- A flat piece seen from the side: `outline` lists { z, y }.
local function profile(outline, depth, color, bevel)
  return S.extrusion { outline = outline, depth = depth, bevel = bevel, rotation = { 0, -90, 0 }, color = color }
end

local function jewel(style, position, size)
  return S.blob { position = position, size = size, detail = 0, color = style.gem or style.trim, glow = style.gem and 0.7 or 0 }
end

-- A blade's width along its length, as { share of the length, share of the width, sideways sweep }.
local BLADES = {
  straight = { { 0, 1 }, { 0.84, 0.8 }, { 1, 0.02 } },
  leaf = { { 0, 0.8 }, { 0.25, 0.7 }, { 0.68, 1.15 }, { 1, 0.02 } },
  curved = { { 0, 0.75 }, { 0.4, 0.8, -0.1 }, { 0.75, 1.15, 0.25 }, { 1, 0.02, 1.1 } },
  flame = { { 0, 1.2 }, { 0.15, 0.75 }, { 0.3, 1.15 }, { 0.45, 0.7 }, { 0.6, 1.05 }, { 0.75, 0.6 }, { 0.85, 0.8 }, { 1, 0.02 } },
}

--- `length` is from the grip to the tip.
function arms.sword(sword)
  local style, width, hilt = sword.style, sword.width or 0.085, sword.hilt or 0.1
  local root, reach, sweep = 0.09, width * 1.7, style.gem and width * 0.7 or width * 0.15
  local sections = {}
  for i, point in ipairs(BLADES[sword.blade or "straight"]) do
    sections[i] = {
      at = { 0, (point[3] or 0) * width, root + (sword.length - root) * point[1] },
      size = { 0.026 * math.min(point[2], 1), width * point[2] },
    }
  end
  return S.mesh {
    S.loft { sections = sections, sides = 4, color = style.metal, glow = sword.glow },
    S.tube {
      path = { { 0, -reach, root + sweep }, { 0, -reach / 2, root }, { 0, reach / 2, root }, { 0, reach, root + sweep } },
      radii = { 0.012, 0.023, 0.023, 0.012 }, sides = 4, color = style.trim,
    },
    rod(-hilt, root, 0.019, style.wrap),
    S.blob { position = { 0, 0, -hilt - 0.015 }, radius = 0.033, detail = 0, color = style.trim },
    jewel(style, { 0, 0, root }, { 0.062, 0.05, 0.06 }),
  }
end

--- The stave alone: it shoots along +Z, and its tips sweep back to where the string is.
function arms.bow(bow)
  local style, half = bow.style, bow.length / 2
  local function limb(side)
    local tip = { 0, -0.15, side * half }
    return S.group {
      S.tube {
        path = {
          { 0, 0, 0 }, { 0, 0.015, side * half * 0.25 }, { 0, -0.03, side * half * 0.55 },
          { 0, bow.recurve and -0.145 or -0.1, side * half * 0.82 }, tip,
        },
        radii = { 0.022, 0.027, 0.022, 0.016, 0.01 }, sides = 5, color = style.wood,
      },
      S.blob { position = tip, size = { 0.03, 0.035, 0.07 }, detail = 0, color = style.trim },
      jewel(style, { 0, 0.02, side * 0.12 }, { 0.06, style.gem and 0.1 or 0.06, 0.05 }),
    }
  end
  return S.mesh {
    S.group { rotation = ALONG_Z, limb(1), limb(-1), rod(-0.075, 0.075, 0.028, style.wrap) },
    bow.strung and S.beam { from = { 0, -half, -0.15 }, to = { 0, half, -0.15 }, radius = 0.008, color = P.bone } or nil,
  }
end

function arms.rifle(rifle)
  local style, muzzle = rifle.style, rifle.length
  return S.mesh {
    profile({
      { -0.27, -0.09 }, { -0.25, 0.045 }, { -0.08, 0.02 }, { 0.02, 0.06 }, { muzzle - 0.2, 0.06 }, { muzzle - 0.2, 0.025 },
      { 0.06, -0.01 }, { -0.04, -0.035 },
    }, 0.05, style.wood, 0.008),
    S.group {
      position = { 0, 0.07, 0 },
      rod(0.02, muzzle - 0.08, 0.02, style.metal),
      rod(muzzle - 0.08, muzzle, 0.021, style.trim, rifle.flare or 0.028),
    },
    S.each(2, function(i)
      return S.box { position = { 0, 0.055, muzzle * 0.3 * i }, size = { 0.058, 0.08, 0.022 }, color = style.trim }
    end),
    S.beam { from = { 0, 0.06, 0.03 }, to = { 0, 0.125, -0.015 }, radius = 0.011, color = style.trim },
    S.beam { from = { 0, 0, 0.06 }, to = { 0, -0.055, 0.05 }, radius = 0.008, color = style.trim },
    jewel(style, { 0, 0.03, 0.05 }, { 0.066, 0.04, 0.09 }),
  }
end

-- Staff heads stand on their origin, around a gem at a height of 0.15.
local HEADS = {
  crook = function(style)
    return S.tube {
      path = { { 0, 0, 0 }, { 0, 0.06, -0.07 }, { 0, 0.18, -0.1 }, { 0, 0.27, -0.02 }, { 0, 0.24, 0.08 }, { 0, 0.15, 0.11 } },
      radii = { 0.028, 0.032, 0.03, 0.026, 0.02, 0.01 }, sides = 5, color = style.wood,
    }
  end,
  claw = function(style)
    return S.around(3, S.tube {
      path = { { 0, 0, 0 }, { 0, 0.07, 0.075 }, { 0, 0.19, 0.09 }, { 0, 0.3, 0.03 } },
      radii = { 0.02, 0.02, 0.015, 0.003 }, sides = 4, color = style.trim,
    })
  end,
  halo = function(style)
    return S.group {
      position = { 0, 0.15, 0 }, rotation = { 0, 0, 90 },
      S.torus { radius = 0.13, thickness = 0.035, sides = 10, color = style.trim },
      S.around(5, S.cone { position = { 0, 0, 0.14 }, rotation = ALONG_Z, radius = 0.022, height = 0.08, sides = 4, color = style.trim }),
    }
  end,
}

function arms.staff(staff)
  local style = staff.style
  return S.mesh {
    rod(-0.68, 0.65, 0.018, style.wood, 0.026),
    rod(-0.1, 0.1, 0.028, style.wrap),
    rod(-0.72, -0.63, 0.012, style.trim, 0.026),
    rod(0.58, 0.66, 0.03, style.trim, 0.038),
    S.group {
      position = { 0, 0, 0.65 }, rotation = ALONG_Z,
      HEADS[staff.head](style),
      S.blob { position = { 0, 0.15, 0 }, size = { 0.11, 0.16, 0.11 }, detail = 0, color = staff.gem, glow = 0.85 },
    },
  }
end

--- Closed, with its spine along Z and its covers facing up and down.
function arms.book(book)
  local trim = book.style.trim
  local tome = S.group {
    rotation = { 0, 0, 90 },
    S.box { size = { 0.05, 0.17, 0.23 }, color = P.parchment },
    S.box { position = { 0, 0.09, 0 }, size = { 0.078, 0.025, 0.255 }, bevel = 0.008, color = P.shade(book.cover, 0.75) },
    S.box { position = { 0, -0.07, 0 }, size = { 0.084, 0.055, 0.035 }, color = trim },
    S.group {
      mirror = true,
      S.box { position = { 0.032, 0, 0 }, size = { 0.013, 0.19, 0.255 }, color = book.cover },
      S.torus { position = { 0.04, 0.015, 0 }, rotation = { 0, 0, 90 }, radius = 0.05, thickness = 0.014, sides = 6, color = trim },
      S.blob { position = { 0.04, 0.015, 0 }, size = { 0.025, 0.055, 0.055 }, detail = 0, color = book.gem, glow = 0.85 },
    },
  }
  return S.mesh { tome }
end

-- The right half of a shield's outline from top to bottom, for a radius of 1.
local SHIELDS = {
  round = { { 0, 1 }, { 0.5, 0.87 }, { 0.87, 0.5 }, { 1, 0 }, { 0.87, -0.5 }, { 0.5, -0.87 }, { 0, -1 } },
  heater = { { 0, 0.95 }, { 0.85, 0.85 }, { 0.85, 0 }, { 0.55, -0.65 }, { 0, -1.1 } },
  kite = { { 0, 1 }, { 0.5, 0.88 }, { 0.8, 0.45 }, { 0.55, -0.45 }, { 0, -1.3 } },
  horned = { { 0, 1.05 }, { 0.4, 0.75 }, { 0.95, 1 }, { 0.78, 0.3 }, { 0.85, -0.2 }, { 0.45, -0.7 }, { 0, -1.2 } },
}

--- Faces +Z, with its top towards +Y.
function arms.shield(shield)
  local style, radius, half = shield.style, shield.radius, SHIELDS[shield.shape]
  local function board(share, z, color)
    local outline, size = {}, radius * share
    for _, point in ipairs(half) do outline[#outline + 1] = { point[1] * size, point[2] * size } end
    for i = #half - 1, 2, -1 do outline[#outline + 1] = { -half[i][1] * size, half[i][2] * size } end
    return S.extrusion { position = { 0, 0, z }, outline = outline, depth = 0.03, bevel = 0.008, color = color }
  end
  return S.mesh {
    board(1, 0, style.trim),
    board(0.86, 0.012, shield.paint),
    board(0.86, -0.008, P.bark),
    S.box { position = { 0, 0, 0.026 }, size = { radius * 0.2, radius * 1.6, 0.012 }, color = shield.device },
    S.box { position = { 0, radius * 0.1, 0.026 }, size = { radius * 1.25, radius * 0.2, 0.011 }, color = shield.device },
    jewel(style, { 0, radius * 0.1, 0.03 }, { radius * 0.5, radius * 0.5, 0.09 }),
  }
end

--- The open end and the feathers point along +Z.
function arms.quiver(quiver)
  local style = quiver.style
  local arrow = S.group {
    position = { 0.033, 0, 0 }, rotation = { 0, 0, -4 },
    S.beam { from = { 0, 0.2, 0 }, to = { 0, 0.4, 0 }, radius = 0.006, color = P.straw },
    S.blob { position = { 0, 0.37, 0 }, size = { 0.045, 0.13, 0.02 }, detail = 0, color = quiver.feathers, glow = quiver.glow },
  }
  return S.mesh {
    S.group {
      rotation = ALONG_Z,
      S.lathe {
        profile = { { 0.045, -0.26 }, { 0.056, -0.2 }, { 0.06, 0 }, { 0.061, 0.04 }, { 0.066, 0.19 }, { 0.076, 0.24 } },
        sides = 7, colors = { style.trim, quiver.hide, style.wrap, quiver.hide, style.trim },
      },
      S.around(4, arrow),
    },
  }
end

-- The measures that each kind takes besides its `style`; `strung` asks for a bow's string.
local SHAPES = {
  sword = "width hilt blade length glow", bow = "length recurve", rifle = "length flare", staff = "head gem",
  book = "cover gem", shield = "radius shape paint device", quiver = "feathers glow hide",
}
for name, keys in pairs(SHAPES) do
  local build = arms[name]
  arms[name] = function(shape)
    args.check(shape, "arms." .. name, "style strung " .. keys)
    return build(shape)
  end
end

return arms
