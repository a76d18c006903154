local P, beasts = require "lib/palette", require "lib/beasts"

return require "lib/player/horse" {
  name = "Bramble", gallopScale = 1,
  body = beasts.horse { coat = P.mix(P.wood, P.tile, 0.25), mane = P.shade(P.bark, 0.55), socks = P.bone, blanket = P.red },
}
