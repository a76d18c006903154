-- The journey's first half, as a newcomer plays it with the keys and the mouse alone: the reeve's errand and a sergeant
-- at his side in the village, the first chapter's fights with all three classes, the chief's letter, the reeve's key,
-- the gate of the High Pass, and the ride down the highlands' road past the Ford to the market of Aldmere. Nothing is
-- moved or made but by the hero's own input; the script only reads the world to decide where to go next.
local adventurer, valley = require "support/adventurer", require "support/valley"
local village, party, world = require "support/village", require "support/party", require "support/world"
local go = adventurer.go

local journey = {}

local function at(x, z) return { x = x, z = z } end

-- The valley's square, which its talkers face, and Aldmere's, in the whole world of the highlands.
local SQUARE, TOWN = at(-20, -62), at(260, 1020)

local LETTER, GATE, ROAD = "The Reeve's Letter", "Beyond the High Pass", "The Road to Aldmere"

--- Seconds played in the runs of the game before this one, so that the milestones count from the launch.
local before = tonumber(recall "played" or "") or 0

function journey.note(what)
  adventurer.note(("%s (%.0f s in all)"):format(what, before + now()))
end

--- Remembers the time played, for the milestones of the next run of the game.
function journey.hand_on()
  remember("played", tostring(before + now()))
end

--- The quest that the tracker follows, and the place that it names: where the hero goes next.
function journey.follow(name, text)
  wait_frames(2)
  assert(conversation().tracked == name, ("%s is tracked, not %s"):format(tostring(conversation().tracked), name))
  assert(shows(text), ("the tracker does not say %s, but: %s"):format(text, table.concat(texts(), " | ")))
end

--- A place given in the whole world, whose coordinates follow the shifts of a streamed world's origin as the hero
--- walks there; the same place elsewhere.
function journey.fixed(place)
  return setmetatable({}, {
    __index = function(_, key)
      local offset = world.offset()
      if key == "x" then return place.x + offset.x end
      if key == "z" then return place.z + offset.z end
    end,
  })
end

--- Walks the waypoints one after the other, through whatever fights there are on the way.
function journey.walk(route, reach)
  for _, point in ipairs(route) do go(point, reach or 2) end
end

--- Walks up to the talker from the side of `centre` (a square that every talker faces, in the whole world), steps on
--- until it offers to talk, and starts talking by the interact key or with a finger on the prompt, unless it has spoken
--- up first.
function journey.talk(name, centre)
  local talker = truly(village.find(name))
  local dx, dz = centre.x - talker.x, centre.z - talker.z
  local length = math.max(math.sqrt(dx * dx + dz * dz), 0.01)
  go(journey.fixed(at(talker.x + dx / length * 2.4, talker.z + dz / length * 2.4)), 1)
  wait_until(function()
    if conversation().talking then return true end
    local there = village.find(name)
    face(there.x, there.z)
    move(0, distance_between(hero(), there) > 1.4 and 1 or 0)
    return shows "Talk"
  end, 10, "the prompt to talk to " .. name)
  move()
  -- Some speak up as soon as the hero comes near.
  if not conversation().talking then use "Interact" end
  wait_until(function() return conversation().talking end, 2, "the conversation with " .. name)
end

--- Talks a trader into showing the stall, buys one of `buy` and sells one of `sell`, and leaves.
function journey.trade(name, centre, buy, sell)
  journey.talk(name, centre)
  village.answer("Show me", not TOUCH)
  village.finish(true)
  wait_until(function() return shows "Trade" and can_click "Sell" end, 2, "the stall's window")
  local gold = hero().gold
  village.select(buy)
  click "Buy"
  wait_frames(2)
  assert(hero().gold < gold, "nothing was bought: " .. buy)
  gold = hero().gold
  click "Sell"
  wait_frames(2)
  village.select(sell)
  click "Sell"
  wait_frames(2)
  assert(hero().gold > gold, "nothing was sold: " .. sell)
  click "Close"
  wait_until(function() return conversation().hud and hero().controllable end, 2, "the stall to close")
end

--- Whether the point shows on the open map, zoomed out as far as it takes.
local function on_the_map(point)
  for _ = 1, 3 do
    if can_click(point) or not can_click "Zoom Out" then break end
    click "Zoom Out"
  end
  return can_click(point)
end

--- By the map's key, or its button with a finger, to a waystone that the hero has reached: on the map that opens first,
--- or else on the other one (the valley's, from the barrow).
function journey.travel(point, scene_after)
  world.open_map()
  if not on_the_map(point) then
    click "Other Map"
    wait_frames(2)
    on_the_map(point)
  end
  world.travel_to(point, scene_after)
end

--- The horse is called and mounted, and set off at a gallop.
function journey.mount()
  valley.mount()
  move(0, 1)
  use "HorseSpeedToggle"
  use "HorseSpeedToggle"
end

--- Reins in, and gets down once the horse stands.
function journey.dismount()
  move()
  wait(1.5)
  use "DismountHorse"
  valley.await("Exploration", 4)
end

--- A horse that has made no headway for a while backs off, turns away and goes on.
local function back_off(turn)
  move(0, -1)
  wait(1.2)
  move(turn, 1)
  wait(1.5)
end

--- Rides along the waypoints, given in the whole world, at a gallop across the tiles that stream in on the way, and gets
--- down within `reach` of the last one. Where the horse sticks, it backs off and tries round the other side; where
--- something attacks, the hero gets down, fights it and rides on.
function journey.ride(route, reach)
  journey.mount()
  for index, goal in ipairs(route) do
    local near = index == #route and (reach or 6) or 12
    local best, improved, tries = math.huge, now(), 0
    while distance_between(truly(horse()), goal) > near do
      if hero().in_combat then
        journey.dismount()
        adventurer.fight()
        adventurer.rest()
        journey.mount()
        best, improved = math.huge, now()
      end
      local left = distance_between(truly(horse()), goal)
      if left < best - 1 then best, improved = left, now() end
      if now() - improved > 3 then
        tries = tries + 1
        local here = truly(horse())
        assert(tries <= 6, ("the horse is stuck at %.0f, %.0f on the way to %.0f, %.0f"):format(here.x, here.z, goal.x, goal.z))
        back_off(tries % 2 == 1 and 1 or -1)
        improved = now()
      end
      local turn = angle_between(horse().yaw, heading(truly(horse()), goal))
      move(math.abs(turn) > 6 and (turn > 0 and 1 or -1) or 0, 1)
      wait_frames(3)
    end
  end
  journey.dismount()
end

--- From the launch to the barrow's door: the reeve's errand, a sergeant who comes along, the first chapter's fights,
--- and the barrow's waystone.
function journey.valley()
  new_game()
  journey.talk("Oswin", SQUARE)
  village.answer("I will", not TOUCH)
  village.finish()
  journey.follow(LETTER, "Sealed Letter")
  journey.talk("Edric", SQUARE)
  village.answer("Come with me", not TOUCH)
  village.finish()
  assert(party.follows "Edric", "Edric did not join")
  journey.note "the reeve's errand is taken, and Edric comes along"

  valley.to_the_camp(journey.note)
  assert(party.get("Edric").distanceToPlayer < 10, "Edric was left behind")
  journey.walk { at(45.5, 104) }
  adventurer.interact("Portal", "Barrow Portal", 1.6)
  wait_for_scene()
  wait_until(function() return scene() == "Level_Barrow" and hero() and hero().controllable end, 10, "the barrow")
end

--- The barrow to its chief, whose chest holds the letter.
function journey.barrow()
  valley.barrow(journey.note)
  assert(carried "sealed_letter" == 1, "the chief's chest did not hold the letter")
  journey.note "the letter is found"
end

--- Back to the reeve by the map for his key, and a trade at Tilda's stall.
function journey.to_the_reeve()
  journey.follow(LETTER, "Reeve Oswin")
  -- Nobody travels from the chief's chamber: out into the hall first.
  go((adventurer.find("FastTravelTrigger", "Hall Travel")))
  journey.travel("Village Waystone", "Level_Rerod_Map")
  journey.talk("Oswin", SQUARE)
  village.answer("I found it", not TOUCH)
  village.finish()
  assert(quest(LETTER).state == "success" and cloud_flag "WorldMap.HighPass", "the reeve does not hand over the key of the pass")
  journey.follow(GATE, "gate of the High Pass")
  journey.trade("Tilda", SQUARE, "Health Potion", "Garnet Ring")
  journey.note "the reeve's key is in hand"
end

--- On by the map to the barrow's waystone, and up the road to the gate of the High Pass, which the key opens.
function journey.over_the_pass()
  journey.travel("Barrow Waystone", "Level_Rerod_Map")
  -- Wide of the watchman, who hails whoever comes near him.
  journey.walk { at(10, 112), at(-30, 118), at(-46, 128) }
  go(at(-46, 130.5), 0.5)
  face(-46, 140)
  wait_until(function() return shows "Unlock" end, 3, "the offer to unlock the gate")
  use "Interact"
  wait_until(function() return not find_path(-46, 140).incomplete end, 5, "the gate to open")
  journey.walk({ at(-46, 140) }, 2)
  adventurer.interact("Portal", "High Pass Portal", 1.6)
  wait_for_scene()
  wait_until(function() return scene() == "Level_Highlands" and hero() and hero().controllable end, 30, "the highlands")
  wait_until(function() return quest(GATE).state == "success" end, 5, "the gate quest to end in the highlands")
  journey.note "the High Pass is crossed"
end

--- Down the road from the pass, over the Ford, to the market of Aldmere, and a trade at Jory's stall.
function journey.to_aldmere()
  journey.follow(ROAD, "Aldmere")
  journey.ride { at(40, 300), at(108, 524) }
  journey.note "the Ford is reached"
  journey.ride({ at(210, 780), at(248, 1000) }, 4)
  journey.follow(ROAD, "Warden Edda")
  journey.trade("Jory", TOWN, "Greater Health Potion", "Bandit's Sabre")
  journey.note "Aldmere is reached"
end

--- Saves in the square, and remembers what the next run of the game must find.
function journey.save_and_quit()
  wait_until(function() return hero().can_save end, 10, "a moment to save")
  valley.save "Aldmere"
  wait(1)
  remember("experience", tostring(hero().experience))
  journey.hand_on()
end

--- The saved game, continued by the next run of the game, is where it was: in Aldmere, with the warden to see.
function journey.resumed()
  local here = truly(hero())
  assert(scene() == "Level_Highlands" and distance_between(here, TOWN) < 25, ("the hero is back at %.0f, %.0f"):format(here.x, here.z))
  assert(tostring(hero().experience) == recall "experience", "the game goes on where it was saved")
  journey.follow(ROAD, "Warden Edda")
  journey.note "the saved game goes on"
end

return journey
