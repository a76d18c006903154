/*
 * Holds the Lua chunk that builds the environment of content files. Its one argument is the table
 * of protected functions, and from these and the plain globals it fills `api`. `run` loads a file
 * as text with a fresh table that falls back to `api`, so globals a file assigns stay its own, and
 * an unknown name reaches the `__index` of `api`, which makes a constructor if `is_class` accepts
 * it. `find`, also the global `load_content`, keeps successful results by path. `require` and
 * `instance` go through it too, so a kept result is reused until `forget_content` drops it.
 */
#include "engine/content/Sandbox.h"

namespace Engine {

// `find` tries a file first, then a bundle: when `a/b` has no source, it finds `a` and takes the
// entry whose key in lower case is `b`. `override` matches changes to a template's entries by
// class, and objects by name too: with objects A and B, a change to B merges into place 2 and an
// unmatched one goes to the end, while `taken` keeps two changes from claiming one entry. In `rng`
// the state stays from 1 to 2147483646, so its products are exact in a double; seed 0 starts at
// 104730. `run` clears `loading` and `running` after a failure too.
const std::string_view CONTENT_SANDBOX = R"lua(
local trusted = ...
local load, pcall, setmetatable = trusted.load, trusted.pcall, trusted.setmetatable

local api = {}
for _, name in ipairs { "assert", "error", "getmetatable", "ipairs", "next", "print", "rawequal", "rawget", "rawset",
                        "select", "setmetatable", "tonumber", "tostring", "type", "bit32", "math", "string", "table" } do
  api[name] = _G[name] or trusted[name]
end
math.random, math.randomseed, string.dump = nil, nil, nil

-- Lua's own order of keys changes from run to run.
local function key_order(a, b)
  if type(a) ~= type(b) then return type(a) < type(b) end
  return (type(a) == "number" or type(a) == "string") and a < b
end

function api.pairs(t)
  local keys, i = {}, 0
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, key_order)
  return function()
    i = i + 1
    if keys[i] ~= nil then return keys[i], t[keys[i]] end
  end
end
api.sorted_pairs = api.pairs

local function copy(t)
  local result = {}
  for key, value in next, t do result[key] = value end
  return result
end

-- Appends the unnamed entries of `from`, across any gaps.
local function append(to, from, flatten)
  local last = 0
  for key in next, from do
    if type(key) == "number" and key > last then last = key end
  end
  for i = 1, last do
    local entry = from[i]
    if flatten and type(entry) == "table" and not entry.__class then
      append(to, entry, true)
    elseif entry or (entry == false and not flatten) then
      to[#to + 1] = entry
    end
  end
  return to
end

local function set_named(to, from)
  for key, value in next, from do
    if type(key) ~= "number" then to[key] = value end
  end
  return to
end

function api.with(t, changes)
  return append(set_named(copy(t), changes or {}), changes or {}, t.__class == "object")
end

function api.concat(...)
  local result = {}
  for i = 1, select("#", ...) do append(result, select(i, ...) or {}) end
  return result
end

function api.map(list, fn)
  local result = {}
  for i, item in ipairs(list) do result[#result + 1] = fn(item, i) end
  return result
end

function api.rng(seed)
  local state = math.floor(math.abs(seed) * 7919 + 104729) % 2147483646 + 1
  local function draw(from, to)
    state = state * 48271 % 2147483647
    local unit = (state - 1) / 2147483646
    return from and from + (to - from) * unit or unit
  end
  -- The first draws of neighbouring seeds lie close together.
  for _ = 1, 3 do state = bit32.bxor(state, bit32.rshift(state, 13)) % 2147483646 + 1; draw() end
  return draw
end

local function constructor(class)
  return function(fields)
    if type(fields) ~= "table" then error(class .. " takes a table", 2) end
    local result = copy(fields)
    result.__class = class
    return result
  end
end

local function node(class)
  return function(name)
    return function(body)
      local result = append(set_named({ name = name }, body), body, true)
      result.__class = class
      return result
    end
  end
end

api.object, api.scene, api.bundle = node "object", node "scene", constructor "bundle"
-- As the position that error() puts before its message: "content/file.lua:12: " for the function `level` calls up, 1
-- being the caller, and "" for a function of the engine or past the top. Builders name their caller's file with it.
function api.where(level)
  local _, position = pcall(error, "", level + 2)
  return position
end

function api.ref(path) return { __class = "ref", path = path } end
function api.call(target, message, constant)
  return { __class = "call", target = target, message = message, constant = constant }
end

local function override(base, changes)
  local result = set_named(copy(base), changes)
  if base.__class ~= "object" then return append(result, changes) end

  local taken = {}
  for _, change in ipairs(append({}, changes, true)) do
    local index = #result + 1
    for i, entry in ipairs(base) do
      if not taken[i] and entry.__class == change.__class and (entry.__class ~= "object" or entry.name == change.name) then
        index, change, taken[i] = i, override(entry, change), true
        break
      end
    end
    result[index] = change
  end
  return result
end

local results, loading, running = {}, {}, {}

-- The file that is running now, as "content/file.lua". A builder that a file calls in its `return` has no caller on
-- the stack to name.
function api.running_file() return running[#running] end

local function run(path, source)
  if loading[path] then error("content/" .. path .. ".lua requires itself", 0) end
  local chunk, fault = load(source, "@content/" .. path .. ".lua", "t", setmetatable({}, { __index = api }))
  if not chunk then error(fault, 0) end
  loading[path] = true
  running[#running + 1] = "content/" .. path .. ".lua"
  local ok, result = pcall(chunk)
  running[#running] = nil
  loading[path] = nil
  if not ok then error(result, 0) end
  return result or error("content/" .. path .. ".lua returns nothing", 0)
end

-- A file's result, or an entry of a bundle; nil when there is none.
local function find(path)
  if results[path] then return results[path] end
  local source = read_source(path)
  if source then
    results[path] = run(path, source)
    return results[path]
  end
  local folder, name = path:match "^(.+)/([^/]+)$"
  local bundle = folder and find(folder)
  if type(bundle) ~= "table" or bundle.__class ~= "bundle" then return nil end
  for key, entry in next, bundle do
    if tostring(key):lower() == name then return entry end
  end
end

function api.require(path)
  return find(path:lower()) or error('there is no "' .. path .. '" in the content', 2)
end

function api.instance(source)
  local base = source
  if type(source) == "string" then base = find(source:lower()) end
  if type(base) ~= "table" or base.__class ~= "object" then error('"' .. tostring(source) .. '" is no template', 2) end
  return function(changes) return override(base, changes) end
end

setmetatable(api, { __index = function(_, name)
  if not is_class(name) then error("unknown name '" .. tostring(name) .. "'", 2) end
  api[name] = constructor(name)
  return api[name]
end })

load_content = find

-- For a reader that runs large files once and hands them on: the file's result can go, and what it required stays.
function forget_content(path)
  results[path] = nil
end

-- What the files give is kept for the run, so there is little to collect.
collectgarbage("setpause", 300)
)lua";

}
