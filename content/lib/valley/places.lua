-- Where things are in the valley, as { x, z }: x runs east and z north. The lake's surface is at y = 0.

return {
  start = { -22, -98 },
  village = { -20, -62 },
  mill = { -66, -38 },
  fields = { -62, -80 },
  lake = { 52, -30 },
  pier = { 12, -44 }, pier_height = 0.85,
  island = { 66, -14 },
  ambush = { -12, -8 },
  crossroads = { -14, 24 },
  woods = { -88, 40 },
  den = { -102, 62 },
  camp = { 36, 82 },
  cliff = { 102, 26 },
  stones = { 70, -96 },
  barrow = { 54, 126 },
  gate = { -46, 134 },
}
