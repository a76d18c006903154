return require "lib/world/far" (-2, 1)
