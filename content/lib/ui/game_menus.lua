-- The menus of a game scene, which the HUD stacks above its own screens.

local P, ui, saves = require "lib/palette", require "lib/ui", require "lib/ui/save_menus"

local STOPPED = {
  menuStateMachine = ref "Menus", mainMenuScene = "Main_Menu", dialogBox = ref "UIDialogBox",
  onShowLoadGameScreen = ui.push "UILoadGameMenu",
}

local function menu(title, color, buttons)
  return ui.popup {
    width = 420, spacing = 12,
    ui.heading "Title" { text = title, color = color, fontSize = 40, height = 56, align = "Center" },
    ui.rule {},
    ui.node { height = 2 },
    map(buttons, function(button) return ui.button(button) end),
  }
end

local PAUSE, GAME_OVER = "UIPauseMenuHome", "UIGameOverMenu"

return {
  ui.screen(PAUSE) {
    state = UIPauseMenuHome(with(STOPPED, { saveGameButton = ref "Save Game", onShowSaveGameScreen = ui.push "UISaveGameMenu" })),
    menu("Paused", ui.theme.accent, {
      { text = "Resume", primary = true, onClick = call(PAUSE, "Close") },
      { text = "Save Game", onClick = call(PAUSE, "ShowSaveGameScreen") },
      { text = "Load Game", onClick = call(PAUSE, "ShowLoadGameScreen") },
      { text = "Options", onClick = ui.push "UIOptionsMenu" },
      { text = "Account", onClick = ui.push "UIAccountMenu" },
      { text = "Quit to Menu", onClick = call(PAUSE, "Quit") },
    }),
  },
  ui.screen(GAME_OVER) {
    state = UIGameOverMenu(with(STOPPED, { loadLastSaveGameButton = ref "Load Last Save", loadSaveGameButton = ref "Load Game" })),
    scrim = P.alpha(P.mix(P.ink, P.red, 0.18), 0.75),
    menu("You Have Fallen", ui.theme.bad, {
      { text = "Load Last Save", primary = true, onClick = call(GAME_OVER, "LoadLastSaveGame") },
      { text = "Load Game", onClick = call(GAME_OVER, "LoadGame") },
      { text = "Quit to Menu", onClick = call(GAME_OVER, "Quit") },
    }),
  },
  saves.save,
  saves.load,
  require "lib/ui/options_menu",
  saves.namePrompt,
  require "lib/ui/account_menus"(),
}
