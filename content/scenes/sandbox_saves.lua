-- Profiles and saves by hand: make, switch and delete profiles, save under a name, over a save, quickly or
-- automatically, and load or delete a save. Beside it a form whose fields all start empty.

local ui, stage = require "lib/ui", require "lib/sandbox/stage"

local function button(text, message)
  return ui.button { flex = 1, text = text, onClick = call("Saves", message) }
end

local saves = ui.window {
  title = "Profiles and saves", width = 560, height = 560,
  ui.column { spacing = 10,
  ui.labelled { text = "Profile", labelWidth = 90, ui.dropdown "Profiles" { flex = 2 },
    button("Switch", "LoadCharacterProfile"), button("Delete", "DeleteCharacterProfile") },
  ui.row { height = 56, ui.field "Profile Name" { flex = 2, placeholder = "A new profile's name" },
    button("New profile", "CreateNewCharacterProfile") },
  ui.labelled { text = "Save", labelWidth = 90, ui.dropdown "Saves List" { flex = 1 } },
  ui.row { height = 56, ui.field "Save Name" { flex = 2, placeholder = "A new save's name" },
    button("Save as new", "SaveNewGame") },
  ui.row { height = 56, button("Save over", "SaveExistingGame"), button("Quick save", "QuickSave") },
  ui.row { height = 56, button("Auto save", "AutoSave"), button("Load", "LoadSaveGame"),
    button("Delete save", "DeleteSaveGame") },
  },
}

local form = ui.window {
  title = "Empty form", width = 420, height = 560,
  ui.column { spacing = 10,
  ui.field "Player Name" { placeholder = "Name" },
  ui.field "Player Credits" { placeholder = "Credits" },
  ui.toggle "Test Toggle" { text = "A toggle", on = true },
  ui.labelled { text = "Effects", ui.slider "Effects Volume" { flex = 1, value = 0.7 } },
  ui.labelled { text = "Music", ui.slider "Music Volume" { flex = 1, value = 0.3 } },
  ui.button { text = "Reset", onClick = call("Form", "ResetValues") },
  },
}

return scene "Sandbox_Saves" {
  instance "boot/services" {},
  require "lib/scenery/daylight",
  object "Camera" { position = { 0, 2, -6 }, Camera {}, AudioListener {} },
  stage.yard(30), stage.escape,
  ui.canvas "Save Test" {
    ui.row { top = 110, height = 560, width = 1020, spacing = 40, saves, form },
    object "Saves" {
      UISaveGameTest {
        saveDropdown = ref "Saves List", saveGameName = ref "Save Name",
        profileDropdown = ref "Profiles", profileName = ref "Profile Name",
      },
    },
    object "Form" {
      SavableComponentTest {
        playerName = ref "Player Name", playerCredits = ref "Player Credits", testToggle = ref "Test Toggle",
        sfxVolume = ref "Effects Volume", musicVolume = ref "Music Volume",
      },
    },
  },
}
