return require("lib/skeletons/quadruped").wolf:asset()
