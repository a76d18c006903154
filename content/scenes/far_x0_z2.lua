return require "lib/world/far" (0, 2)
