-- The cut and colours of every suit, for its pieces on a figure and for their icons. `rank` adds ornament.

local P = require "lib/palette"

return {
  iron = { cut = "plate", rank = 0, main = P.mix(P.iron, P.steel, 0.5), trim = P.leather, cloth = P.red },
  steel = { cut = "plate", rank = 1, main = P.steel, trim = P.blue, cloth = P.blue },
  gilded = { cut = "plate", rank = 2, main = P.snow, trim = P.gold, cloth = P.sky, gem = P.sky },
  dragon = { cut = "plate", rank = 3, main = P.red, trim = P.gold, cloth = P.ink, gem = P.flame },

  leather = { cut = "leather", rank = 0, main = P.leather, trim = P.moss, cloth = P.green },
  hunter = { cut = "leather", rank = 1, main = P.green, trim = P.straw, cloth = P.moss },
  warden = { cut = "leather", rank = 2, main = P.teal, trim = P.gold, cloth = P.pine, gem = P.poison },
  shadow = { cut = "leather", rank = 3, main = P.slate, trim = P.steel, cloth = P.ink, gem = P.lightning },

  linen = { cut = "cloth", rank = 0, main = P.blue, trim = P.parchment, cloth = P.slate },
  adept = { cut = "cloth", rank = 1, main = P.purple, trim = P.steel, cloth = P.slate },
  sage = { cut = "cloth", rank = 2, main = P.parchment, trim = P.red, cloth = P.bark, gem = P.fire },
  astral = { cut = "cloth", rank = 3, main = P.deep, trim = P.gold, cloth = P.ink, gem = P.ice },

  -- The hero's companions wear the valley's green over their own colours, so that friends are known in a crowd.
  sergeant = { cut = "plate", rank = 1, main = P.mix(P.steel, P.iron, 0.35), trim = P.gold, cloth = P.green },
  wayfarer = { cut = "leather", rank = 1, main = P.mix(P.wood, P.leather, 0.4), trim = P.bone, cloth = P.green },

  -- Outlaws are known from afar by black and orange.
  bandit = { cut = "outlaw", rank = 0, main = P.mix(P.ink, P.bark, 0.45), trim = P.autumn, cloth = P.mix(P.soil, P.slate, 0.4) },
  chief = { cut = "plate", rank = 3, main = P.mix(P.ink, P.iron, 0.6), trim = P.bone, cloth = P.autumn, gem = P.fire },
  renegade = { cut = "cloth", rank = 0, main = P.mix(P.ink, P.bark, 0.45), trim = P.autumn, cloth = P.mix(P.soil, P.slate, 0.4), gem = P.fire },
}
