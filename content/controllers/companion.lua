return require "lib/ai/swordsman" { revives = true }
