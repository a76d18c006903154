return require "lib/world/far" (1, 5)
