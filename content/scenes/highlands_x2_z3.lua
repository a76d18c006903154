return require "lib/world/tile" (2, 3)
