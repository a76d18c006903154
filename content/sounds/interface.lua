-- Sounds of menus and items. Their bus plays on while the game is paused.

local Y = require "lib/synth"

local function ui(volume, parts, spread) return Y.group(volume, parts, { bus = "UI_SFX", pitchSpread = spread }) end

local function clinks(count, length, low, high)
  return Y.scatter(count, length, count, function(random) return Y.metal(random(low, high), 0.16) end)
end

local function rustle(cutoff, length, at) return Y.whoosh(cutoff, length, { flutter = 0.7, flutterRate = 31, at = at, resonance = 0.8 }) end

return bundle {
  ui_click = ui(0.3, { Y.knock(620) }),
  level_up = ui(0.55, { Y.chimes({ 24, 28, 31, 36 }, 0.11, 1), Y.pluck(Y.note(0), 1.2, { gain = 0.4 }), echo = 0.3 }, 0),
  portal = ui(0.45, { Y.whoosh({ 300, 2600 }, 1), Y.chimes({ 19, 26, 31, 38 }, 0.14, 0.7, 0.5), echo = 0.35 }, 0),
  item_take = ui(0.35, { rustle(1800, 0.16), Y.metal(1900, 0.12, { at = 0.09, gain = 0.4 }) }),
  item_glass = ui(0.3, { Y.bell(2100, 0.15), Y.bell(2650, 0.2, { at = 0.07 }) }),
  item_cloth = ui(0.4, { rustle(900, 0.15), Y.thud(110, 0.1, { at = 0.06, gain = 0.5 }) }),
  item_metal = ui(0.35, { Y.metal(620, 0.25), Y.metal(830, 0.18, { at = 0.06, gain = 0.5 }) }),
  item_wood = ui(0.4, { Y.knock(260), Y.knock(330, { at = 0.07, gain = 0.5 }) }),
  item_coins = ui(0.3, { clinks(6, 0.3, 1700, 2200) }),
  bag_open = ui(0.35, { Y.whoosh({ 700, 2200 }, 0.14), rustle(1200, 0.25, 0.12) }),
  herb_chew = ui(0.3, { Y.crackle(9, 0.14), rustle(1500, 0.14, 0.2) }),
  scroll_read = ui(0.4, { rustle(3200, 0.3), Y.chimes({ 26, 31, 38 }, 0.12, 0.6, 0.6), echo = 0.25 }),
  potion_drink = ui(0.45, { Y.tone({ 900, 380 }, 0.04), Y.tone({ 170, 330 }, 0.11, { at = 0.2, attack = 0.03 }), Y.tone({ 190, 370 }, 0.11, { at = 0.42, attack = 0.03 }) }),
  horse_whistle = ui(0.25, { Y.tone({ 1500, 2000, 2000 }, 0.2, { attack = 0.04, decay = 0.4 }), Y.tone({ 1600, 1500, 2350 }, 0.35, { at = 0.26, attack = 0.04, decay = 0.5 }) }),
}
