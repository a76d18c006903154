-- What all skeletons share: a list of joints, parents first, and the objects made from it.
--
-- A joint is { name, parent, at = rest position in the figure's space }. Bones have no rest rotation, so a bone's
-- axes are the figure's: +X right, +Y up, +Z forward. A socket is a joint that carries an item, may have a
-- `rotation`, and takes no skin.
local skeleton = {}
skeleton.__index = skeleton

function skeleton.new()
  local self = setmetatable({ joints = {}, bones = {}, sockets = {}, by_name = {}, limbs = {} }, skeleton)
  self:bone("Root", nil, { 0, 0, 0 })
  self:bone("Global", "Root", { 0, 0, 0 })
  self:bone("Position", "Global", { 0, 0, 0 })
  return self
end

local function add(self, list, joint)
  local parent = joint.parent and assert(self.by_name[joint.parent], joint.parent)
  local origin = parent and parent.at or { 0, 0, 0 }
  joint.position = { joint.at[1] - origin[1], joint.at[2] - origin[2], joint.at[3] - origin[3] }
  joint.path = parent and parent.path .. "/" .. joint.name or joint.name
  self.joints[#self.joints + 1], list[#list + 1], self.by_name[joint.name] = joint, joint, joint
end

function skeleton:bone(name, parent, at)
  add(self, self.bones, { name = name, parent = parent, at = at })
end

function skeleton:socket(name, parent, at, rotation)
  add(self, self.sockets, { name = name, parent = parent, at = at, rotation = rotation, socket = true })
end

-- A bone and the two above it, which clips can send to a goal. Skeleton.h explains the fields.
function skeleton:limb(limb) self.limbs[#self.limbs + 1] = limb end

-- The rest position of a joint in the figure's space.
function skeleton:at(name) return assert(self.by_name[name], name).at end

-- The path of a joint below the model: path "Hips" is "Root/Global/Position/Hips".
function skeleton:path(name) return assert(self.by_name[name], name).path end

-- The "Root" object with all joints below it. `extras` maps a joint's name to more components, children or fields.
function skeleton:objects(extras)
  extras = extras or {}
  for name in pairs(extras) do assert(self.by_name[name], "no joint named " .. name) end
  local function build(joint)
    local body = { position = joint.position, rotation = joint.rotation }
    for key, value in pairs(extras[joint.name] or {}) do body[key] = value end
    for _, child in ipairs(self.joints) do
      if child.parent == joint.name then body[#body + 1] = build(child) end
    end
    return object(joint.name)(body)
  end
  return build(self.joints[1])
end

-- The asset that clips are baked on.
function skeleton:asset()
  local joints = {}
  for i, joint in ipairs(self.joints) do
    joints[i] = { name = joint.name, parent = joint.parent, position = joint.position, rotation = joint.rotation,
                  socket = joint.socket }
  end
  return Skeleton { joints = joints, limbs = self.limbs }
end

return skeleton
