return require "lib/ai/shooter_animator" "staff"
