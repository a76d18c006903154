-- Every control and widget of the theme on one screen, for judging changes to it.

local P, S, ui = require "lib/palette", require "lib/shapes", require "lib/ui"

local icons = ui.icons
local EASE = { { 0, 0 }, { 1, 1 }, smooth = true }

local function tweenButton(text, target, message)
  return ui.button { flex = 1, text = text, fontSize = 20, onClick = call(target, message) }
end

local tweens = ui.column {
  ui.well {
    height = 96, RectMask {},
    ui.icon "Star" {
      size = 56, sprite = icons.star, color = P.flame,
      LTFadeOut { time = 0.4, onComplete = call(".", "LTFadeIn.PlayTween") },
      LTFadeIn { time = 0.4, delay = 0.2 },
      LTMoveByUI { amount = { 120, 0 }, time = 0.5, easing = EASE, onComplete = call(".", "PlayTweenReversed") },
      LTScaleBy { amount = { 0.6, 0.6, 0 }, time = 0.5, easing = { { 0, 0 }, { 0.5, 1 }, { 1, 0 }, smooth = true } },
      LTRotateBy { axis = { 0, 0, 1 }, amount = 360, time = 6, loopClamp = true, playOnStart = true },
      UISetPositionAction { transform = ref ".", position = { 0, 0 } },
    },
  },
  ui.row {
    tweenButton("Blink", "Star", "LTFadeOut.PlayTween"), tweenButton("Slide", "Star", "LTMoveByUI.PlayTween"),
    tweenButton("Pulse", "Star", "LTScaleBy.PlayTween"), tweenButton("Home", "Star", "SetPosition"),
  },
}

local rows = {}
for i = 1, 20 do rows[i] = ui.button { text = "Row " .. i, sprite = ui.theme.sprites.row } end

local controls = ui.column {
  flex = 1,
  ui.row { ui.button { flex = 1, text = "Primary", primary = true }, ui.button { flex = 1, text = "Disabled", interactable = false } },
  ui.labelled { text = "Slider", labelWidth = 90, ui.slider { flex = 1, value = 0.4 } },
  ui.toggle { text = "Toggle", on = true },
  ui.field { placeholder = "Type into the marquee", onValueChanged = call("Marquee", "SetText") },
  ui.marquee { height = 30, text = "A line that is far too long for its place scrolls by, and then begins again." },
  ui.text { rich = true, text = "• Rich text in <color=#ff7a26>fire</color> and <color=#a5e3f799>faint ice</color>" },
  tweens,
}

local list = ui.node {
  flex = 1,
  ui.list { top = 68, bottom = 68, with = IncrementScrollViewPosition {}, rows },
  ui.row {
    bottom = 0, height = 60,
    ui.button { flex = 1, text = "Up", onClick = call("List", "ScrollUp") },
    ui.button { flex = 1, text = "Down", onClick = call("List", "ScrollDown") },
  },
  ui.dropdown { top = 0, options = { "Warrior", "Ranger", "Mage" } },
}

return scene "Sandbox_Controls" {
  require("lib/sandbox/stage").escape,
  require "lib/scenery/daylight",
  object "Camera" { tag = "MainCamera", Camera {} },
  object "Gem" {
    position = { 5.6, 0, 6 }, MeshRenderer { mesh = S.mesh { S.blob { radius = 0.25, color = P.ice } } },
    LTMoveBy { amount = { 0, 1, 0 }, time = 2, easing = EASE, pingPongLoop = true, playOnStart = true },
  },
  ui.canvas {
    ui.window { title = "Controls", width = 900, ui.row { spacing = 20, controls, list } },
    ui.image "Veil" { color = P.alpha(P.gold, 0.02), blocks = true, GraphicIgnoreRaycast {} },
  },
}
