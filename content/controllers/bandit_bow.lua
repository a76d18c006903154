return require "lib/ai/shooter_animator" "bow"
