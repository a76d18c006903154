-- Gems, gold bought with them and the key of the high pass, kept in the account: read back after a restart and on a
-- second device, and never lost to a failed sign-in.
-- run: --size 1280x720
-- run: --size 1024x768 --touch
local world = require "support/world"

local KEY = "WorldMap.HighPass"

local function settle()
  wait_until(function() return cloud().pending == 0 and not cloud().syncing end, 20, "the games service to answer")
end

local function open_shop()
  if TOUCH then click "Shop" else press "GemShop" end
  wait_until(function() return shows "Gem Shop" end, 2, "the gem shop")
end

local function gate_opens()
  world.approach(objects("WorldMapGate")[1], 0, -1.6, "")
  wait(0.5)
  return not shows "*Locked*"
end

if STAGE == "restarted" or STAGE == "tablet" then
  -- The sign-in at the front end fails once; the account screen signs in by hand.
  cloud_fail_next()
  main_menu()
  assert(not cloud().connected, "a failed sign-in left the game signed in")
  click "Account"
  assert(shows "(Disconnected)" and shows "Connect")
  click "Connect"
  assert(shows "(Connecting...)", "no word while signing in")
  settle()
  assert(shows "(Connected)" and shows "Disconnect")
  click "Back"
  if STAGE == "restarted" then continue_game() else new_game() end
  assert(gems() == 25, "the account holds " .. gems() .. " gems")
  assert(cloud_flag(KEY), "the key of the high pass was lost")
  if STAGE == "restarted" then assert(hero().gold >= 2000, "the gold from the exchange was not saved") end
  assert(gate_opens(), "the key does not open the gate")
  return
end

main_menu()
new_game()
assert(cloud().connected and gems() == 0)
assert(not gate_opens(), "the gate opens without its key")
world.clear_enemies()
grant_gems(120)
open_shop()
click "50"
click "Buy"
assert(gems() == 70 and cloud_flag(KEY), "the key was not bought for 50 gems")
assert(not shows "50", "a bought key is still on offer")
click "Gems for Gold"
click "Exchange 100 Gems"
assert(shows "You don't have enough gems to exchange for gold!")
click "OK"
click "Exchange 50 Gems"
assert(gems() == 20 and hero().gold == 2000, "50 gems gave " .. hero().gold .. " gold")
click "Back"
click "Close"
settle()

-- A failed upload and a drop lose no gem: the rejected values go up again once the upload interval has passed.
cloud_fail_next()
grant_gems(5)
wait(2.5)
settle()
wait(2.5)
settle()
run_again "restarted"
run_again("tablet", DATA_DIR .. "/tablet")
