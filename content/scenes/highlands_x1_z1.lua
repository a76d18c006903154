return require "lib/world/tile" (1, 1)
