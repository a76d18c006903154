-- The keys on a touch screen for the fields that want text, shown while one has the focus. The first scene holds them,
-- and they stay for the run.

local ui = require "lib/ui"
local theme = ui.theme

local KEY, GAP = 84, 6
local ROWS = {
  { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0" },
  { "q", "w", "e", "r", "t", "y", "u", "i", "o", "p" },
  { "a", "s", "d", "f", "g", "h", "j", "k", "l", "'" },
}

local function own(message, constant) return call("Screen Keyboard", "ScreenKeyboard." .. message, constant) end

local function key(text, width)
  return ui.button { name = "Key " .. text, text = text, width = width or KEY, sound = false, onClick = own("Press", text) }
end

local function keys(texts) return map(texts, function(text) return key(text) end) end

local function command(name, text, message, width)
  return ui.button { name = name, text = text, width = width, fontSize = theme.smallSize, sound = false, onClick = own(message) }
end

local function row(children) return ui.row { height = theme.touch, spacing = GAP, align = "Center", children } end

return object "Screen Keyboard" {
  ScreenKeyboard { panel = ref "Keys" },
  ui.canvas "Keyboard Canvas" {
    order = 110,
    ui.column "Keys" {
      bottom = 0, width = 10 * KEY + 9 * GAP + 2 * 10, fit = "height", spacing = GAP, padding = 10, active = false,
      sprite = theme.sprites.window, blocks = true,
      map(ROWS, function(texts) return row(keys(texts)) end),
      row {
        command("Shift", "Shift", "Shift", KEY),
        keys { "z", "x", "c", "v", "b", "n", "m", "," },
        command("Backspace", "Delete", "Backspace", KEY),
      },
      row {
        keys { "@", ".", "-", "(", ")" },
        ui.button { name = "Space", text = "Space", width = 3 * KEY + 2 * GAP, fontSize = theme.smallSize, sound = false, onClick = own("Press", " ") },
        command("Return", "Enter", "Return", KEY),
        command("Done", "Done", "Done", KEY),
      },
    },
  },
}
