return require "lib/ai/bear_controller" "maul"
