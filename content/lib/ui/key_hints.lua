-- A quiet list of the keys that nothing else on the HUD names. The components that know when each is of use, most of
-- them the touch layout's buttons, show and hide their rows here.

local P, ui = require "lib/palette", require "lib/ui"

local function hint(text, action, shownBy)
  return ui.row(action .. " Hint") {
    height = 24, fit = "width", spacing = 8, shownBy or false,
    ui.text { text = text, fontSize = ui.theme.smallSize, color = P.alpha(ui.theme.text, 0.9), shadow = true, wrap = false },
    ui.key { action = action },
  }
end

return ui.column "Key Hints" {
  right = ui.theme.margin, bottom = 14, fit = "both", spacing = 3, padding = 8, align = "Right", stretch = false,
  sprite = ui.theme.sprites.plate, HideWhenEmpty {},
  hint("Swim up", "SwimUp", SwimUpButton {}), hint("Dive", "Dive", SwimDownButton {}),
  hint("Change pace", "HorseSpeedToggle", GallopingButton {}), hint("Dismount", "DismountHorse", DismountButton {}),
  hint("Draw, sheathe", "SheatheWeapon", OnFootButton {}), hint("Other weapon", "QuickSwapWeapons", OnFootButton {}),
  hint("Call horse", "SummonHorse", CallHorseButton {}),
}
