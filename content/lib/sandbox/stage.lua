-- What the developers' sandbox scenes share: a floor, a light, and Escape back to the list of them.

local P, S = require "lib/palette", require "lib/shapes"

local M = {}

--- A flat yard of `size` metres, on the layer that the hero walks on.
function M.yard(size)
  return object "Yard" {
    position = { 0, -0.5, 0 }, layer = "Ground", static = true,
    MeshRenderer { mesh = S.mesh { S.box { size = { size, 1, size }, color = P.soil } } },
    BoxCollider { size = { size, 1, size } },
  }
end

M.escape = object "Back to the List" { QuitTestOnEscape {} }

--- A trigger box on the layer that the hero's triggers meet.
function M.zone(name, position, size, ...)
  return object(name) { position = position, layer = "Interactable", BoxCollider { size = size, trigger = true }, ... }
end

--- A post that stands for whatever the zone gives.
function M.marker(name, position, color)
  return object(name) {
    position = position, static = true,
    MeshRenderer { mesh = S.mesh { S.box { position = { 0, 0.6, 0 }, size = { 0.5, 1.2, 0.5 }, color = color } } },
  }
end

return M
