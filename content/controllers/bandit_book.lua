return require "lib/ai/shooter_animator" "book"
