-- A ring of fair-weather clouds about the camera, from `seed`.

local S = require "lib/shapes"

return function(seed)
  local random = rng(seed)

  return S.each(20, function(i)
    local elevation = math.rad(random(12, 19) + i % 3 * random(4, 13))
    local size = random(2.6, 4.6)
    return S.group {
      rotation = { 0, i * 18 + random(-8, 8), 0 },
      S.group {
        position = { 0, math.sin(elevation) * 100, math.cos(elevation) * 100 }, rotation = { 0, random(-25, 25), 0 },
        S.each(5, function(puff)
          local radius = size * (1.15 - math.abs(puff - 3) * 0.27) * random(0.85, 1.15)
          return S.blob {
            position = { (puff - 3) * size * 0.95, radius * 0.35, random(-1, 1) }, size = { radius * 2.6, radius * 1.35, radius * 2 },
            rotation = { 0, random(0, 90), 0 }, detail = puff == 3 and 1 or 0, rough = radius * 0.06, seed = puff, vary = 0.01,
          }
        end),
      },
    }
  end)
end
