return require("lib/skeletons/quadruped").deer:asset()
