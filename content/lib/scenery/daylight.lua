-- A late summer afternoon: the sun, the sky and the haze of every scene out of doors.

local P, S = require "lib/palette", require "lib/shapes"

local random = rng(3)

local clouds = S.each(20, function(i)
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

return object "Daylight" {
  Environment {
    skybox = Skybox { zenith = P.sky, glare = { 0.17, 0.09, -0.04, 1 }, clouds = S.mesh { clouds } },
    skyLight = { 0.54, 0.63, 0.78, 1 }, groundLight = { 0.55, 0.52, 0.52, 1 },
    fogColor = P.haze, fogStart = 35, fogEnd = 640, mistTop = 7,
  },
  object "Sun" { rotation = { 34, 48, 0 }, Light { kind = "Directional", color = { 1, 0.75, 0.33, 1 }, intensity = 0.62 } },
}
