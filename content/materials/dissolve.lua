return Material { shader = "Dissolve", color = require("lib/palette").fire }
