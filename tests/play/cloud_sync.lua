-- Saves moved between two devices that share one account, by the sync screen, through every kind of fault.
-- run: --size 1280x720
-- run: --size 1024x768 --touch
local world = require "support/world"

local TABLET = DATA_DIR .. "/tablet"

local function save_game(title)
  world.pause()
  click "Save Game"
  click "New Save"
  click "Save"
  click "Save Name"
  type_text(title)
  wait_frames(2)
  double_click "Accept"
  wait(1)
  click "Close"
end

local function entries(side)
  local found = find_controls(side == "device" and "Device Save" or "Cloud Save")
  table.sort(found, function(a, b) return a.y < b.y end)
  return found
end

local function pick(side, n)
  local entry = entries(side)[n or 1]
  assert(entry, "no entry " .. (n or 1) .. " on the " .. side .. " side")
  pointer_down(entry.x, entry.y)
  pointer_up()
  wait_frames(1)
end

local function settle()
  wait_until(function() return cloud().pending == 0 and not shows "..." end, 20, "the games service to answer")
  wait_frames(2)
end

local function answer(message)
  wait_until(function() return shows(message) end, 20, "the message '" .. message .. "'")
  click "OK"
end

local function open_sync()
  click "Account"
  assert(shows "(Connected)", "the account screen shows no sign-in")
  click "Sync Saves"
  settle()
end

local function look_at(name)
  assert_tidy()
  local folder = os.getenv "PICTURES"
  if folder then screenshot(folder .. "/" .. name .. ".png") end
end

if STAGE == "tablet" then
  -- The second device has no save of its own and finds the phone's in the account.
  main_menu()
  assert(not can_click "Continue")
  open_sync()
  assert(#entries "device" == 0 and #entries "cloud" == 2, "the tablet does not list the phone's copies")
  look_at "sync_on_the_tablet"

  -- A failed request, and a slow one: a message each, and nothing lost or half written.
  cloud_latency(3)
  cloud_fail_next()
  pick("cloud", 1)
  click "Download"
  wait(1)
  assert(shows "Downloading save game...", "a slow answer shows no busy box")
  answer "Failed to download save game from the cloud!"
  settle()
  assert(#entries "device" == 0 and #entries "cloud" == 2, "a failed download changed the lists")

  cloud_latency(0.5)
  click "Download All"
  settle()
  assert(#entries "device" == 2, "Download All brought " .. #entries "device" .. " saves")

  -- A conflict: the tablet's upload meets a copy that another device wrote meanwhile, and the later one wins.
  cloud_conflict_next()
  pick("device", 1)
  click "Upload"
  if can_click "Yes" then click "Yes" end
  settle()
  assert(not shows "Failed", "the later version lost its conflict")

  -- A drop in the middle of a delete: the message waits for the busy box, and Back still works.
  cloud_drop_next()
  pick("cloud", 2)
  click "Delete"
  click "Yes"
  answer "You have been disconnected from the cloud save service!"
  assert(#entries "device" == 0 and #entries "cloud" == 0, "the lists were not emptied")
  assert(not cloud().connected)
  click "Close"
  click "Connect"
  settle()
  assert(shows "(Connected)")
  click "Sync Saves"
  settle()
  assert(#entries "device" == 2 and #entries "cloud" == 2, "the drop lost a save: " .. #entries "device" .. " and " .. #entries "cloud")

  -- A drop while the question is open: accepting it deletes nothing, and the message still comes.
  pick("cloud", 1)
  click "Delete"
  cloud_drop()
  click "Yes"
  answer "You have been disconnected from the cloud save service!"
  click "Close"
  click "Connect"
  settle()
  click "Sync Saves"
  settle()
  assert(#entries "cloud" == 2, "a delete went on after the connection was lost")
  click "Close"
  click "Back"

  click "Continue"
  wait_until(function() return hero() and hero().controllable end, 30, "the downloaded save to load")
  return
end

main_menu()
new_game()
save_game "First"
open_sync()
assert(#entries "device" == 1 and #entries "cloud" == 0, #entries "device" .. " " .. #entries "cloud" .. " " .. table.concat(texts(), "|"))
pick("device", 1)
click "Upload"
settle()
assert(#entries "cloud" == 1, "the upload is not listed")
look_at "sync_after_upload"

-- Signing out and in lists the account afresh; a copy as old as its save comes back without a question.
click "Close"
click "Disconnect"
click "Connect"
settle()
click "Sync Saves"
settle()
assert(#entries "cloud" == 1, "the account lost its copy")
pick("cloud", 1)
click "Download"
assert(not can_click "No", "a question for a copy that is not older")
settle()
assert(#entries "device" == 1 and #entries "cloud" == 1)
click "Close"
click "Back"
click "Resume"

save_game "Second"
open_sync()
click "Upload All"
settle()
assert(#entries "cloud" == 2, "Upload All left " .. #entries "cloud" .. " copies")
click "Close"
click "Back"
run_again("tablet", TABLET)
