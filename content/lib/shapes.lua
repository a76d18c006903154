-- The solids that meshes are made of; docs/art.md lists their fields.

local shapes = {}

for name, kind in pairs {
  box = "Box", lathe = "Lathe", loft = "Loft", extrusion = "Extrusion", tube = "Tube", polygon = "Polygon",
} do
  shapes[name] = function(fields) return with(fields, { kind = kind }) end
end

--- A faceted ball of `radius`, or of `size` across.
function shapes.blob(fields)
  local blob = with(fields, { kind = "Blob" })
  if blob.radius then
    blob.size = { blob.radius * 2, blob.radius * 2, blob.radius * 2 }
    blob.radius = nil
  end
  return blob
end

--- Stands on its origin. `top` is the upper radius when that differs.
function shapes.cylinder(fields)
  local lathe = shapes.lathe(fields)
  lathe.profile = { { fields.radius, 0 }, { fields.top or fields.radius, fields.height } }
  lathe.radius, lathe.top, lathe.height = nil, nil, nil
  return lathe
end

function shapes.cone(fields)
  return shapes.cylinder(with(fields, { top = 0 }))
end

--- A ring lying flat around its origin.
function shapes.torus(fields)
  local lathe = shapes.lathe(fields)
  local radius, half = fields.radius, fields.thickness / 2
  lathe.profile = { { radius, -half }, { radius + half, 0 }, { radius, half }, { radius - half, 0 }, { radius, -half } }
  lathe.radius, lathe.thickness = nil, nil
  return lathe
end

--- A straight rod `from` one point `to` another; square unless `sides` says otherwise.
function shapes.beam(fields)
  local tube = shapes.tube(with({ sides = 4 }, fields))
  tube.path = { fields.from, fields.to }
  tube.from, tube.to = nil, nil
  return tube
end

--- Moves, turns, scales or mirrors the shapes listed in it as one.
function shapes.group(fields)
  local group = { kind = "Group", shapes = {} }
  for key, value in pairs(fields) do
    if type(key) == "number" then group.shapes[key] = value else group[key] = value end
  end
  return group
end

--- The group of `make(i)` for i = 1..count; `make` may return nil to leave a gap.
function shapes.each(count, make)
  local list = {}
  for i = 1, count do list[#list + 1] = make(i) end
  return shapes.group(list)
end

--- `count` copies of a shape, turned evenly about the vertical axis.
function shapes.around(count, shape)
  return shapes.each(count, function(i) return shapes.group { rotation = { 0, 360 * i / count, 0 }, shape } end)
end

--- The mesh asset made of the listed shapes.
function shapes.mesh(list)
  return Mesh { shapes = list }
end

return shapes
