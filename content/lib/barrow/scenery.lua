-- The barrow without anybody in it. From the south: the way in, a guard room, the hall with a store to its west
-- and the crypt to its east, and behind a locked door the chief's chamber.

local P, S, prop, vaults = require "lib/palette", require "lib/shapes", require "lib/scenery/prop", require "lib/scenery/vaults"
local place, hang = vaults.place, vaults.hang

local PLAN = {
  --23456789012345
  "    .....      ", -- 1
  "    .....      ",
  "    .....      ",
  "    .....      ",
  "      .        ", -- 5
  "      .     ...",
  "    .....   ...",
  ".. ......  ....",
  "............ ..",
  ".. ......      ", -- 10
  "        .      ",
  "       ...     ",
  "     .....     ",
  "     . ...     ",
  "    ...        ", -- 15
  "    ...        ",
  "    ...        ",
}

local TORCHES = {
  { 5, 16, "west" }, { 7, 16, "east" }, { 6, 13, "north" }, { 10, 13, "east" }, { 8, 12, "north" },
  { 5, 7, "north" }, { 9, 7, "north" }, { 6, 10, "south" }, { 1, 9, "west" }, { 11, 9, "south" },
  { 4, 8, "west" }, { 4, 10, "west" }, { 9, 11, "east" }, { 2, 8, "north" },
  { 7, 6, "west" }, { 5, 3, "west" }, { 9, 3, "east" },
}

local BANNERS = { { 6, 1, "north" }, { 8, 1, "north" }, { 6, 7, "north" }, { 8, 7, "north" }, { 10, 12, "north" } }

local FURNITURE = {
  { "ruins/rubble", 5, 14.9 }, { "camp/bones", 6.9, 15.1, 40 }, { "ruins/broken_column", 7.1, 16.9 },
  { "goods/table", 9.6, 13.9, 10 }, { "goods/barrels", 10.15, 12, 270 }, { "camp/weapon_rack", 8.2, 14.3, 180 },
  { "ruins/column", 5.5, 7.9 }, { "ruins/column", 8.5, 7.9 }, { "ruins/column", 5.5, 9.6 }, { "ruins/broken_column", 8, 9.7 },
  { "camp/brazier", 7, 8.6 }, { "ruins/rubble", 4.1, 10.1 }, { "goods/crates", 4, 7.85 },
  { "goods/crates", 1.1, 10.15, 180 }, { "goods/barrels", 2, 10.1, 170 }, { "goods/barrels", 2.1, 7.85 },
  { "ruins/altar", 14, 6 }, { "ruins/tomb", 13, 6.1 }, { "ruins/tomb", 15, 6.1 }, { "ruins/tomb", 15, 8.9, 90 }, { "camp/bones", 13.6, 7.6, 120 },
  { "camp/bones", 12.1, 8.2 }, { "ruins/rubble", 15.1, 7.6 },
  { "ruins/throne", 7, 0.95, 180 }, { "camp/brazier", 6.1, 1.4 }, { "camp/brazier", 7.9, 1.4 },
  { "ruins/column", 5.0, 2.3 }, { "ruins/column", 9.0, 2.3 }, { "ruins/column", 5.0, 3.7 }, { "ruins/column", 9.0, 3.7 },
  { "ruins/hoard", 8.75, 1.05 }, { "ruins/hoard", 8.2, 0.85, 100 },
  -- The chamber's back corners are stacked with plunder, so that no fight ends with the hero pressed into one.
  { "goods/crates", 9.3, 0.78, 90 }, { "goods/barrels", 9.35, 1.45, 80 }, { "goods/barrels", 4.7, 0.72, 10 },
}

local function crystals(column, row)
  local random = rng(column * 31 + row)
  return with(prop.new("Crystals", {
    shapes = { S.each(6, function(i)
      local height = 2 - i * 0.24
      return S.lathe {
        rotation = { i * 7, random(0, 360), 0 }, profile = { { 0.14, -0.1 }, { height * 0.14, height * 0.75 }, { 0, height } }, sides = 5,
        color = P.mix(P.ice, P.sky, random(0, 0.6)), glow = 0.85, vary = 0.14, seed = i,
      }
    end) },
    prop.post(0.4, 1.6),
    object "Glow" { position = { 0, 1.6, 0 }, Light { color = P.mix(P.ice, P.sky, 0.5), range = 12, intensity = 1.1 } },
  }), { position = vaults.at(column, row) })
end

local carpet = with(prop.new("Carpet", { shapes = {
  S.each(12, function(i)
    local near, far = i * 1.1 - 1.1, i * 1.1
    local function strip(from, to, color)
      return S.polygon { path = { { from, 0.02, near }, { from, 0.02, far }, { to, 0.02, far }, { to, 0.02, near } }, color = color, mirror = true }
    end
    return S.group { strip(0, 1, P.shade(P.red, 0.8)), strip(1, 1.15, P.gold) }
  end),
} }), { position = vaults.at(7, 4.5) })

return {
  object "Gloom" {
    rotation = { 76, 35, 0 },
    Environment {
      skyLight = { 0.24, 0.28, 0.4, 1 }, groundLight = { 0.2, 0.21, 0.31, 1 },
      fogColor = { 0.04, 0.04, 0.08, 1 }, fogStart = 10, fogEnd = 52, mistTop = 2.5,
    },
    Light { kind = "Directional", color = { 0.8, 0.8, 1, 1 }, intensity = 0.2 },
  },
  vaults.build(PLAN),
  object "Furniture" {
    map(TORCHES, function(at) return hang("props/camp/wall_torch", table.unpack(at)) end),
    map(BANNERS, function(at) return hang("props/camp/wall_banner", table.unpack(at)) end),
    map(FURNITURE, function(at) return place("props/" .. at[1], at[2], at[3], at[4]) end),
    crystals(12.85, 6.9), crystals(14.2, 9.1), crystals(15.15, 6.9), carpet,
    with(vaults.partition(3.4, 3.5), { position = vaults.at(7, 6.4) }),
  },
}
