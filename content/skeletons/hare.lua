return require("lib/skeletons/quadruped").hare:asset()
