return require("lib/skeletons/quadruped").horse:asset()
