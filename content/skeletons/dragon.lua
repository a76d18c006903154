return require("lib/skeletons/quadruped").dragon:asset()
