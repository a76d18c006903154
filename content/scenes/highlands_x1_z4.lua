return require "lib/world/tile" (1, 4)
