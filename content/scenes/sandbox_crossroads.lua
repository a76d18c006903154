-- Changes scene at the press of a button. Sandbox_Travel's portal leads here.
local P, ui = require "lib/palette", require "lib/ui"

return scene "Sandbox_Crossroads" {
  ui.canvas "Signpost" {
    LoadSceneAction { sceneName = "Sandbox_Relay" },
    ui.image "Backdrop" { inset = -8, color = P.ink },
    ui.button { text = "Travel On", y = 40, width = 280, onClick = call("Signpost", "LoadScene") },
    ui.button { text = "Main Menu", y = -40, width = 280, onClick = call("Signpost", "LoadSceneOther", "Main_Menu") },
  },
}
