local P, F, ui, emblem = require "lib/palette", require "lib/figures", require "lib/ui", require "lib/ui/emblem"

local dusk = Sprite { size = { 64, 64 }, figures = {
  F.rect { center = { 32, 32 }, size = { 80, 80 }, color = P.mix(P.ink, P.deep, 0.35), bottomColor = P.shade(P.ink, 0.6) },
} }

return ui.canvas "Loading Screen" {
  order = 100,
  ui.image "Backdrop" { inset = -8, sprite = dusk, blocks = true },
  -- The loader writes the tip into the first text.
  ui.text "Tip" { width = 760, height = 80, y = -150, align = "Center", fontSize = 24 },
  ui.icon "Emblem" { size = 190, y = 130, sprite = emblem.sprite, color = P.white },
  emblem.title { width = 600, height = 80, y = -15, fontSize = 58 },
  ui.bar "Progress" { width = 560, height = 16, y = -230 },
}
