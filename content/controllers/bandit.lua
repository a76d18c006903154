return require "lib/ai/swordsman" {}
