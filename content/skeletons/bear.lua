return require("lib/skeletons/quadruped").bear:asset()
