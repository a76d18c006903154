return require("lib/skeletons/humanoid"):asset()
