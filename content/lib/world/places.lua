-- Where things are in the highlands behind the High Pass, as { x, z } of the whole world, before any shift of its
-- origin. Tiles are 500 metres square, from x = -1500 to 1500 and from z = 0 to 3000; the pass comes down at the south.
-- Each place lies some 500 metres from the last one on its road, so that its landmark shows within the view.

local TILE = 500

return {
  TILE = TILE, WEST = -3, EAST = 2, SOUTH = 0, NORTH = 5,
  arrival = { -30, 60 },
  ford = { 120, 540 },
  forest = { -280, 1110 },
  town = { 260, 1020 },
  fort = { -640, 1520 },
  hunting = { 470, 1480 },
  beast = { 160, 1880 },
  dragon = { 620, 2000 },
  -- The ring of old stones in the Greywood, south-south-west of its grey tree and well off the roads.
  shrine = { -315, 1050 },
  -- Each place's travel point lies a little south-west of its middle; the ids are those of data/fast_travel.
  travel = {
    pass = 6, offset = { -12, -16 },
    ids = { Ford = 7, Greywood = 8, Aldmere = 9, ["Bandit Fort"] = 10, ["Hunting Grounds"] = 11, ["Beast's Lair"] = 12, ["Dragon's Lair"] = 13 },
    at = function(place) return { place[1] - 12, place[2] - 16 } end,
  },
  --- The tile that holds a place, one on a seam being held by the tile to its north or east.
  tile_of = function(place) return math.floor(place[1] / TILE), math.floor(place[2] / TILE) end,
  -- The river comes down from the north-west and leaves at the south-east.
  river = { { -1400, 2700 }, { -900, 2250 }, { -420, 1500 }, { -40, 1000 }, { 160, 560 }, { 620, 260 }, { 1400, 120 } },
}
