return require "lib/world/far" (-2, 0)
