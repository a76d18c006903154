return require "lib/world/tile" (0, 1)
