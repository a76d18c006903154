return require "lib/world/tile" (-3, 0)
