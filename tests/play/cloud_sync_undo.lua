-- A failed upload leaves the account's copy listed as it was, so the sync screen still knows the device's save is the
-- newer one and asks before a download overwrites it; and a player who turns off signing in at start stays signed out.
-- run: --size 1280x720
local world = require "support/world"

local function name_the_save(title)
  click "Save Name"
  type_text(title)
  wait_frames(2)
  double_click "Accept"
  wait(1)
end

local function entries(side)
  local found = find_controls(side == "device" and "Device Save" or "Cloud Save")
  table.sort(found, function(a, b) return a.y < b.y end)
  return found
end

local function pick(side)
  local entry = entries(side)[1]
  assert(entry, "no entry on the " .. side .. " side")
  pointer_down(entry.x, entry.y)
  pointer_up()
  wait_frames(1)
end

-- The entry listed under a side's heading: its title and time.
local function listed(heading)
  local all = texts()
  for i, text in ipairs(all) do
    if text == heading then return all[i + 1] or "" end
  end
  error("no heading " .. heading)
end

local function settle()
  wait_until(function() return cloud().pending == 0 and not shows "..." end, 20, "the games service to answer")
  wait_frames(2)
end

local function answer(message, button)
  wait_until(function() return shows(message) end, 20, "the message '" .. message .. "'")
  click(button or "OK")
end

local function open_sync()
  world.pause()
  click "Account"
  assert(shows "(Connected)", "the account screen shows no sign-in")
  click "Sync Saves"
  settle()
end

local function close_sync()
  click "Close"
  click "Back"
  click "Resume"
end

if STAGE == "restarted" then
  main_menu()
  wait(1)
  assert(not cloud().connected, "signed in at start although the player turned it off")
  click "Account"
  assert(shows "(Disconnected)" and shows "Connect")
  return
end

main_menu()
assert(cloud().connected, "no sign-in at start")
click "Account"
click "Sign In at Start"
click "Back"
new_game()

world.pause()
click "Save Game"
click "New Save"
click "Save"
name_the_save "First"
click "Close"
click "Resume"
open_sync()
pick "device"
click "Upload"
settle()
assert(#entries "cloud" == 1, "the upload is not listed")
close_sync()

-- The save is written again under a new title: the device now holds the newer version.
wait(1)
world.pause()
click "Save Game"
world.select_save "First"
click "Save"
click "Yes"
name_the_save "Second"
click "Close"
click "Resume"

open_sync()
cloud_fail_next()
pick "device"
click "Upload"
answer "Failed to upload save game to the cloud!"
settle()
local device, cloud_copy = listed "On This Device", listed "In the Cloud"
assert(device:find "Second" and not cloud_copy:find "Second", "the failed upload renamed the account's copy: " .. cloud_copy)
assert(device ~= cloud_copy, "the failed upload stamped the account's copy as the device's")

-- The copy still reads as the older one, so downloading it asks first, and No keeps the device's save.
pick "cloud"
click "Download"
answer("A newer version of this save file exists on the device. Are you sure you want to overwrite it?", "No")
settle()
assert(shows "Second", "declining the download changed the device's save")
pick "cloud"
click "Download"
answer("A newer version of this save file exists on the device. Are you sure you want to overwrite it?", "Yes")
settle()
assert(not shows "Second" and #entries "device" == 1, "the download did not replace the device's save")
close_sync()
run_again "restarted"
