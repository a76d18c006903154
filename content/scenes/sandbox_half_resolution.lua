-- Halves the screen's resolution as it opens, as a slow device would.
return scene "Sandbox_Half_Resolution" {
  require("lib/sandbox/stage").escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", position = { 0, 2, -6 }, Camera {} },
  object "Screen Size" { halfresolution {} },
}
