local ui, appliers = require "lib/ui", require "lib/appliers"

local ID = "UIOptionsMenu"
local sliders, toggles = {}, {}

--- With `steps`, the name of the step it stands at shows beside it.
local function slider(key, text, range, steps)
  sliders[key] = ref(key)
  return ui.labelled {
    text = text, ui.slider(key)(with(range, { flex = 1 })),
    steps and ui.text(key .. " Step") { width = 96, align = "Right", wrap = false, SliderStepName { slider = ref(key), names = steps } } or false,
  }
end

local function toggle(key, text)
  toggles[key] = ref(text)
  return ui.toggle { text = text }
end

local function section(title, rows)
  return ui.column(title) { flex = 1, spacing = 0, ui.heading { text = title, height = 40 }, ui.rule {}, ui.node { height = 6 }, rows }
end

local function pair(left, right)
  return ui.row { height = ui.theme.touch, ui.node { flex = 1, ui.column { left } }, ui.node { flex = 1, ui.column { right or false } } }
end

local body = ui.row "Sections" {
  top = 0, bottom = 76, left = 8, right = 8, spacing = 40,
  section("Game and Sound", {
    slider("MusicVolume", "Music", { min = 0, max = 1 }),
    slider("SFXVolume", "Effects", { min = 0, max = 1 }),
    slider("LookSensitivity", "Look Speed", { min = 0.5, max = 5.5 }),
    slider("Difficulty", "Difficulty", { min = 0, max = 2, whole = true }, { "Easy", "Normal", "Hard" }),
    toggle("AutoAim", "Auto Aim"),
    toggle("InvertY", "Invert Look"),
  }),
  section("Picture", {
    slider("ViewDistance", "View Distance", { min = 150, max = 800 }),
    pair(toggle("Antialiasing", "Smooth Edges"), toggle("SSAO", "Soft Shade")),
    pair(toggle("Bloom", "Bloom"), toggle("Vignetting", "Vignette")),
    pair(toggle("FXPro", "Rich Colour"), toggle("DynamicFog", "Mist")),
    toggle("FXProHalfResolution", "Half Resolution"),
  }),
}

return ui.screen(ID) {
  state = UIOptionsMenu { sliders = sliders, toggles = toggles, sfxBusNames = appliers.buses, onGoBack = ui.pop() },
  ui.window {
    title = "Options", height = 620, onClose = call(ID, "GoBack"), closeKey = "Escape",
    body,
    ui.row "Footer" {
      bottom = 0, height = ui.theme.touch, left = 8, right = 0, spacing = 12,
      ui.text "Note" {
        flex = 1, fontSize = ui.theme.smallSize, color = ui.theme.dim,
        text = "Volumes change at once; the rest after Apply, in the next place you enter.",
      },
      ui.button { text = "Defaults", width = 170, onClick = call(ID, "RevertToDefaults") },
      ui.button { text = "Apply", width = 170, primary = true, onClick = { call(ID, "ApplyChanges"), call(ID, "GoBack") } },
    },
  },
}
