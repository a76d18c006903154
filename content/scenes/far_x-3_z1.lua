return require "lib/world/far" (-3, 1)
