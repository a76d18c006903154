-- The bears of the valley's east wood come as the hero nears, one a frame, go when he leaves, and come back by their
-- rule: the she-bear at every visit, where she was left; the old bear four minutes after it was killed. Saved with
-- the hero beside them and loaded in a new run of the game, they are there once, not twice.
local beasts = require "support/beasts"

local THICKET = { x = 104, z = -60 }

local function near() return beasts.near(THICKET, 30, true) end
local function named(name)
  for _, bear in ipairs(near()) do if bear.name:find(name, 1, true) then return bear end end
end
local function away() teleport(-60, -80) wait(0.5) end
local function visit() teleport(THICKET.x - 28, THICKET.z) wait(2.5) end
local function kill(bear) wound(bear.id, 100000) wait(0.5) end

local function play_the_valley()
  new_game()
  keep_alive(true)
  away()
  assert(#near() == 0, "no bear waits for a hero who is far away")

  teleport(THICKET.x - 28, THICKET.z)
  local counts = { [0] = #near() }
  for frame = 1, 6 do
    wait_frames(1)
    counts[frame] = #near()
    assert(counts[frame] - counts[frame - 1] <= 1, "two bears came in one frame")
  end
  assert(counts[6] == 2, "the wood has two bears, not " .. counts[6])
  wait(2.5)

  -- The she-bear is found where she was left.
  kill(named "Brown Bear")
  local she = named "She-Bear"
  teleport(-60, -80)
  while named "She-Bear" do
    she = named "She-Bear"
    wait_frames(1)
  end
  visit()
  assert(not named "Brown Bear", "the old bear is not back yet")
  assert(named "She-Bear" and distance_between(named "She-Bear", she) < 0.3, "the she-bear stands where she was")

  -- Killed, she is back at the next visit; the old bear only once its four minutes have passed.
  kill(named "She-Bear")
  away()
  visit()
  assert(named "She-Bear", "the she-bear comes back every time")
  assert(not named "Brown Bear", "the old bear waits out its time")
  away()
  wait(240)
  visit()
  assert(named "Brown Bear", "the old bear is back after four minutes")

  -- Saved beside them, while they roam.
  wait_until(function() return not hero().in_combat end, 15, "peace")
  press "Quicksave"
  wait(1)
  remember("bears", tostring(#near()))
end

local function play_on()
  continue_game()
  keep_alive(true)
  wait(3)
  assert(tostring(#near()) == recall "bears", ("%d bears after the load, not %s"):format(#near(), recall "bears"))
  away()
  visit()
  assert(tostring(#near()) == recall "bears", "a visit after the load brings nobody twice")
end

if STAGE == "restarted" then play_on() else play_the_valley() end
if STAGE ~= "restarted" then run_again "restarted" end
