return require "lib/ai/grazer" ("hare", { 0.8, 2.6, 6 })
