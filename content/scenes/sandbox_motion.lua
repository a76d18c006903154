-- Every figure playing every clip. The lawn behind the camera is kept clear for the driver's film_strip.

local P, S = require "lib/palette", require "lib/shapes"

local ROWS = {
  { "explore", "fists", "sword", "dual", "great", "bandit", "wolf", "hare" },
  { "bow", "rifle", "staff", "book", "swim", "ride", "horse", "deer" },
}

return scene "Sandbox_Motion" {
  require("lib/sandbox/stage").escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", position = { 0, 5, 40.5 }, rotation = { 20, 0, 0 }, Camera { fieldOfView = 50 } },
  object "Lawn" { MeshRenderer { mesh = S.mesh { S.box { position = { 0, -0.5, 0 }, size = { 200, 1, 200 }, color = P.grass } } } },
  map(ROWS, function(row, depth)
    return map(row, function(set, i)
      return instance("sandbox/performers/" .. set) {
        position = { (i - 4.5) * (1.4 + 0.5 * depth), 0, 44 + 5.5 * depth }, rotation = { 0, 150, 0 },
        object "Label" { position = { -0.3, 0.15, 0.9 }, TextMesh { text = set, size = 0.2 } },
      }
    end)
  end),
}
