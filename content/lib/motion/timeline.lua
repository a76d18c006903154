-- Collects key poses into one list of keys for each channel.
--
-- A pose is a table of channels, such as { hips = { 0, -0.1, 0 }, head = { 10, 0, 0 } }; a channel that a pose leaves
-- out just passes through that moment. Capitalised channels are the clip's curves. A key is a pose with its time
-- first and any events after that: { 0.3, "OnPlayAttackSound", { "OnEnableSwordCollision", 1 }, chest = ... }.
local timeline = {}
timeline.__index = timeline

function timeline.new(length, loop)
  return setmetatable({ length = length, loop = loop, channels = {}, events = {} }, timeline)
end

-- Keys one channel, in place of any key it has at that time.
function timeline:set(channel, time, value)
  local keys = self.channels[channel] or {}
  self.channels[channel] = keys
  local key = type(value) == "table" and { time, table.unpack(value) } or { time, value }
  local at = #keys
  while at > 0 and keys[at][1] > time + 1e-4 do at = at - 1 end
  if at > 0 and keys[at][1] > time - 1e-4 then keys[at] = key else table.insert(keys, at + 1, key) end
end

function timeline:pose(time, pose)
  for channel, value in next, pose do
    if type(channel) == "string" then self:set(channel, time, value) end
  end
end

function timeline:event(time, name, argument) self.events[#self.events + 1] = { time, name, argument } end

function timeline:add(keys)
  for _, key in ipairs(keys or {}) do
    self:pose(key[1], key)
    for i = 2, #key do
      if type(key[i]) == "table" then self:event(key[1], key[i][1], key[i][2]) else self:event(key[1], key[i]) end
    end
  end
end

-- Fills the clip with `count` evenly spaced poses from `pose_at(phase)`, and the first once more at the end.
function timeline:sample(count, pose_at)
  for i = 0, count do self:pose(self.length * i / count, pose_at(i % count / count)) end
end

-- The value of a channel's last key up to `time`.
function timeline:before(channel, time)
  local found
  for _, key in ipairs(self.channels[channel]) do
    if key[1] <= time + 1e-4 then found = key end
  end
  return { table.unpack(found, 2) }
end

-- A channel's keys with `convert` applied to the values of each.
function timeline:map(channel, convert)
  local keys = {}
  for i, key in ipairs(self.channels[channel]) do keys[i] = { key[1], convert(table.unpack(key, 2)) } end
  return keys
end

function timeline:curves()
  local curves = {}
  for name, keys in pairs(self.channels) do
    if name:match "^%u" then curves[#curves + 1] = { name = name, keys = keys } end
  end
  return curves
end

-- Keys as one flat list (see KeyTrack.h). Figures have a hundred thousand keys, and a table for each would cost more
-- time and memory than all other content.
local function packed(keys)
  local width = 0
  for _, key in ipairs(keys) do width = math.max(width, #key) end
  local numbers = { width }
  for i, key in ipairs(keys) do
    for j = 1, width do numbers[1 + (i - 1) * width + j] = key[j] or 0 end
  end
  return numbers
end

local function pack_tracks(entries)
  for _, entry in ipairs(entries) do
    for field, value in next, entry do
      if type(value) == "table" then entry[field] = packed(value) end
    end
  end
  return entries
end

-- The clip, given what a rig made of the channels.
function timeline:clip(skeleton, bones, goals)
  return AnimationClip {
    length = self.length, loop = self.loop, events = self.events, curves = self:curves(),
    motion = { skeleton = skeleton, bones = pack_tracks(bones), goals = pack_tracks(goals), root = self.channels.root },
  }
end

return timeline
