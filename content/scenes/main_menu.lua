local P, ui, emblem = require "lib/palette", require "lib/ui", require "lib/ui/emblem"
local front, at, A = require "lib/front_end", require "lib/valley/places", require "lib/animator"
local extras = require "lib/ui/extras_menus"

local HOME = "UIMainMenuHome"

-- The camera swings slowly to and fro about the village.
local drift = AnimatorController { layers = { A.layer "Base" { A.state "Drift" { clip = AnimationClip {
  length = 90, loop = true,
  tracks = { { path = "Boom", property = "rotation", keys = { { 0, 0, 0, 0 }, { 45, 0, 34, 0 }, { 90, 0, 0, 0 } } } },
} } } } }

local view = object "View" {
  position = front.point(at.village, 0, 0, 0),
  Animator { controller = drift },
  object "Boom" {
    object "Camera"(with(front.look({ 14, 17, -50 }, { -12, 5, 0 }), { tag = "MainCamera", Camera { fieldOfView = 48 }, require("lib/appliers").camera })),
  },
}

local function entry(text, message, primary)
  return ui.button { text = text, primary = primary, onClick = call(HOME, message) }
end

local home = ui.screen(HOME) {
  scrim = false,
  state = UIMainMenuHome {
    continueButton = ref "Continue", dialogueBox = ref "UIDialogBox", characterCreationScene = "Character_Creation",
    onShowLoadGameScreen = ui.push "UILoadGameMenu", onShowOptionsScreen = ui.push "UIOptionsMenu",
    onShowExtrasScreen = ui.push "UIExtrasMenu", onShowAccountScreen = ui.push "UIAccountMenu",
  },
  ui.popup {
    left = 48, width = 360, spacing = 9, padding = { left = 30, right = 30, top = 26, bottom = 30 },
    ui.icon "Emblem" { height = 112, sprite = emblem.sprite, color = P.white },
    emblem.title { height = 70, fontSize = 54 },
    entry("Continue", "ContinueLastGame", true),
    entry("New Game", "StartNewGame"),
    entry("Load Game", "ShowLoadGameScreen"),
    entry("Account", "ShowAccountScreen"),
    entry("Options", "ShowOptionsScreen"),
    entry("Extras", "ShowExtrasScreen"),
    entry("Quit", "Quit"),
  },
}

return scene "Main_Menu" {
  front.stage,
  view,
  ui.menus {
    start = HOME, home, require("lib/ui/save_menus").load, require "lib/ui/options_menu", extras,
    require "lib/ui/account_menus"(ui.push(HOME)), ui.dialogBox(), ui.loadingBox(),
  },
}
