return require "lib/ai/grazer" ("deer", { 1.3, 3.2, 7 })
