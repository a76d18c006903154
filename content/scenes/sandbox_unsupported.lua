-- Components that older scenes still name. Each says in the log that it does nothing any more.

local P, S, stage = require "lib/palette", require "lib/shapes", require "lib/sandbox/stage"

return scene "Sandbox_Unsupported" {
  stage.escape,
  require "lib/scenery/daylight",
  object "Camera" { position = { 0, 2, -6 }, Camera {}, AudioListener {} },
  object "Old Enemy" { PersistentEnemyDeath {} },
  object "Old Portal" { PortalStone { destination = "Level_Rerod_Map" } },
  object "Old Reset" { ResetTestOnEscape {} },
  object "Old Archer" { AIAudioControllerRanged { sheatheGroup = "sheathe", unsheatheGroup = "unsheathe", tauntGroup = "female_taunt" } },
  object "Old Panel" { panelscript {}, SeaLevelDebugGizmo {} },
  object "Hidden Box" { MeshRenderer { mesh = S.mesh { S.box { size = { 1, 1, 1 }, color = P.flame } } }, DisableRenderer {} },
}
