-- A late summer afternoon: the sun, the sky and the haze of every scene out of doors.

local P = require "lib/palette"

return object "Daylight" {
  Environment {
    skybox = "skies/summer",
    skyLight = { 0.54, 0.63, 0.78, 1 }, groundLight = { 0.55, 0.52, 0.52, 1 },
    fogColor = P.haze, fogStart = 35, fogEnd = 640, mistTop = 7,
  },
  object "Sun" { rotation = { 34, 48, 0 }, Light { kind = "Directional", color = { 1, 0.75, 0.33, 1 }, intensity = 0.62 } },
}
