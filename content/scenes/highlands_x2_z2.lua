return require "lib/world/tile" (2, 2)
