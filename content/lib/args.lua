-- How a builder that takes a table of named arguments refuses a key that it does not know. A misspelt key would
-- otherwise load without a word and leave its default in place.
--
--   function loot.chest(spec)
--     args.check(spec, "loot.chest", "id position yaw name items grand")
--
-- The error names the file and line that called the builder, the builder and the key. Unnamed entries and keys that
-- are not strings are the builder's own business.

local args = {}

local known_of = {}  -- the set of each list of keys, parsed once

local function known(keys)
  local set = known_of[keys]
  if not set then
    set = {}
    for key in keys:gmatch "%S+" do set[key] = true end
    known_of[keys] = set
  end
  return set
end

local function file_of(position) return position:match "^(content/.-%.lua):%d+: $" end

--- "content/path.lua:line: " of whoever wrote the table: the first caller outside this file and the builder's own,
--- which may have handed the table on through helpers of its own. When that is a builder too, the first file outside
--- lib/ follows in brackets. A file that calls a builder in its `return` has left the stack, so the running file
--- stands for it, without a line.
local function writer()
  local frames = {}
  for level = 1, 60 do
    local file = file_of(where(level))
    if file and file ~= "content/lib/args.lua" then frames[#frames + 1] = where(level) end
  end
  local own = frames[1] and file_of(frames[1])
  for i = 2, #frames do
    local file = file_of(frames[i])
    if file ~= own then
      if not file:find "^content/lib/" then return frames[i] end
      for j = i + 1, #frames do
        if not file_of(frames[j]):find "^content/lib/" then return ("%s(from %s) "):format(frames[i], frames[j]:sub(1, -3)) end
      end
      return frames[i]
    end
  end
  local running = running_file()
  if running and running ~= own then return running .. ": " end
  return frames[1] or ""
end

--- Fails unless every named key of `spec` is among `keys`, a list of words. Gives back `spec`, which may be nil for a
--- builder whose arguments are all optional.
function args.check(spec, builder, keys)
  if spec == nil then return nil end
  if type(spec) ~= "table" then error(writer() .. builder .. " takes a table", 0) end
  local set = known(keys)
  for key in next, spec do
    if type(key) == "string" and not set[key] then
      local words = {}
      for word in pairs(set) do words[#words + 1] = word end
      error(("%s%s has no argument '%s'; it takes %s"):format(writer(), builder, key, table.concat(words, ", ")), 0)
    end
  end
  return spec
end

return args
