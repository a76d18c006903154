return Material { shader = "Ice", color = require("lib/palette").ice }
