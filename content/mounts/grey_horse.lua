local P, beasts = require "lib/palette", require "lib/beasts"

return require "lib/player/horse" {
  name = "Mistral", gallopScale = 1.15,
  body = beasts.horse { coat = P.mix(P.haze, P.rock, 0.25), mane = P.slate, socks = P.iron, blanket = P.blue },
}
