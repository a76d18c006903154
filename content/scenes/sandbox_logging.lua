-- Scripts that write to the log: the order of a frame's steps and a button that prints.

local P, ui, stage = require "lib/palette", require "lib/ui", require "lib/sandbox/stage"

return scene "Sandbox_Logging" {
  stage.escape,
  require "lib/scenery/daylight",
  object "Camera" { position = { 0, 2, -6 }, Camera {}, AudioListener {} },
  object "Frame Order" { UpdateOrderTest {} },
  ui.canvas "Controls" {
    ui.column {
      width = 420, fit = "height", spacing = 12,
      ui.text { height = 40, text = "Open the console to read the log.", align = "Center" },
      ui.button "Print" { onClick = call("Printer", "Print", "The button was pressed") },
      ui.button "Click" { onClick = call("Frame Order", "Click") },
    },
  },
  object "Printer" { RepeatButtonTest {} },
}
