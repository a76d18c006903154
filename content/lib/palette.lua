-- Every colour in the game, as { red, green, blue, alpha } in 0..1, and three ways to vary one.

local function rgb(hex)
  return { math.floor(hex / 0x10000) / 255, math.floor(hex / 0x100) % 0x100 / 255, hex % 0x100 / 255, 1 }
end

local palette = {
  -- Growing things
  grass = rgb(0x68a044), meadow = rgb(0x9db64e), leaf = rgb(0x56923f), pine = rgb(0x2f6b4c),
  moss = rgb(0x587a42), autumn = rgb(0xde8f35), straw = rgb(0xd8b460),
  -- Earth
  sand = rgb(0xdec994), path = rgb(0xc4a676), soil = rgb(0x7a5a3c), rock = rgb(0x8e8a88),
  stone = rgb(0xb0a898), slate = rgb(0x596379), snow = rgb(0xf2f5fa),
  -- Building and craft
  bark = rgb(0x684c38), wood = rgb(0x9a6b40), plaster = rgb(0xefe0bd), tile = rgb(0xb95c42),
  leather = rgb(0x80502f), iron = rgb(0x565b66), steel = rgb(0xbcc6d2), gold = rgb(0xe8b84a),
  bone = rgb(0xe6dcc3),
  -- Dyes
  red = rgb(0xb8353a), blue = rgb(0x3a62ab), green = rgb(0x3f7d4a), purple = rgb(0x6f489e),
  teal = rgb(0x2f8c8c), rose = rgb(0xe68ca4), skin = rgb(0xe8b48e),
  -- Elements
  fire = rgb(0xff7a26), flame = rgb(0xffd166), ice = rgb(0xa5e3f7), poison = rgb(0x9bd93c),
  lightning = rgb(0xc9b8ff), water = rgb(0x4fb8bd), deep = rgb(0x1c5588),
  -- Air
  sky = rgb(0x4389dc), haze = rgb(0xb6d3ee), sunlight = rgb(0xffe3b3),
  -- Print
  parchment = rgb(0xf1e4c3), ink = rgb(0x1d1a22), white = rgb(0xffffff),
}

--- `from` moved towards `to` by 0..1.
function palette.mix(from, to, amount)
  local mixed = {}
  for i = 1, 4 do mixed[i] = from[i] + (to[i] - from[i]) * amount end
  return mixed
end

--- Darker below 1, lighter above.
function palette.shade(color, factor)
  local function channel(i) return math.min(color[i] * factor, 1) end
  return { channel(1), channel(2), channel(3), color[4] }
end

function palette.alpha(color, alpha)
  return { color[1], color[2], color[3], alpha }
end

return palette
