-- Space loads the logging sandbox.

local P, ui, stage = require "lib/palette", require "lib/ui", require "lib/sandbox/stage"

return scene "Sandbox_Scene_Loader" {
  stage.escape,
  require "lib/scenery/daylight",
  object "Camera" { position = { 0, 2, -6 }, Camera {}, AudioListener {} },
  object "Loader" { SceneLoaderTest { sceneName = "Sandbox_Logging" } },
  ui.canvas "Hint" { ui.text { width = 600, height = 60, text = "Press Space to load the logging sandbox.", align = "Center" } },
}
