return SkillDatabaseAsset {
  warriorSkills = require "lib/skills/warrior",
  rangerSkills = require "lib/skills/ranger",
  mageSkills = require "lib/skills/mage",
}
