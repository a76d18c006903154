-- Where things are in the highlands behind the High Pass, as { x, z } of the whole world, before any shift of its
-- origin. Tiles are 500 metres square, from x = -1500 to 1500 and from z = 0 to 3000; the pass comes down at the south.
-- Each place lies some 500 metres from the last one on its road, so that its landmark shows within the view.

return {
  TILE = 500, WEST = -3, EAST = 2, SOUTH = 0, NORTH = 5,
  arrival = { -30, 60 },
  ford = { 120, 540 },
  forest = { -280, 1110 },
  town = { 260, 1020 },
  fort = { -640, 1520 },
  hunting = { 470, 1480 },
  beast = { 160, 1880 },
  dragon = { 620, 2000 },
  -- The river comes down from the north-west and leaves at the south-east.
  river = { { -1400, 2700 }, { -900, 2250 }, { -420, 1500 }, { -40, 1000 }, { 160, 560 }, { 620, 260 }, { 1400, 120 } },
}
