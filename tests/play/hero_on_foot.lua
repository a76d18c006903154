-- Each class walks, runs, jumps, draws, dodges and sheathes; slopes, walls and falls do what they should.
-- run: --fps 60
-- run: --fps 15
-- run: --fps 144
-- run: --fps 60 --touch
-- run: --fps 15 --touch
-- run: --fps 144 --touch
local arena = require "support/arena"
local await, between = arena.await, arena.between

arena.enter()

for _, class in ipairs { "Warrior", "Ranger", "Mage" } do
  arena.become(class)
  arena.stand(0, 0)

  move(0, 1)
  between(0.05, arena.speed(hero, 0.2), 3.5, "the first steps' speed")
  wait(0.6)
  between(4.7, arena.speed(hero, 1), 5.3, "the running speed")
  assert(math.abs(hero().x) < 0.3 and hero().z > 6, "the hero runs where the camera looks")

  local takeOff = hero()
  use "JumpDodgeKick"
  assert(not hero().can_save, "no saving in the air")
  await("grounded", true)
  between(2.5, hero().z - takeOff.z, 3.8, "a running jump's length")

  move(1, 0)
  wait(0.6)
  between(80, hero().yaw, 100, "the heading after steering right")
  move()
  wait(0.4)
  between(0, arena.speed(hero, 0.3), 0.02, "the speed after letting go")
  assert(hero().can_save)

  button_down "JumpDodgeKick"
  between(0.95, arena.rise(hero, 0.8), 1.4, "a jump's height")
  button_up "JumpDodgeKick"
  wait(0.4)

  local holster = hero().weapon_socket
  use "SheatheWeapon"
  await("state", "Combat")
  assert(hero().weapon_socket ~= holster, "the weapon is in the hand")
  wait(0.5)

  for _, dodge in ipairs { { -1, 0, "Left" }, { 1, 0, "Right" }, { 0, -1, "Back" } } do
    move(dodge[1], dodge[2])
    wait(0.4)
    local from = hero()
    use "JumpDodgeKick"
    await("body", "Dodge." .. dodge[3], 0.1)
    move()
    await("body", "Stand")
    between(2, (hero().x - from.x) * dodge[1] + (hero().z - from.z) * dodge[2], 3.3, "a dodge's length")
  end

  use "SheatheWeapon"
  await("state", "Exploration")
  assert(hero().weapon_socket == holster, "the weapon is put away")
end

-- Left alone, a drawn weapon is put away.
wait(0.5)
use "Attack"
await("state", "Combat")
wait(8.5)
assert(hero().state == "Combat")
await("state", "Exploration", 2.5)

arena.stand(0, -10, 180)
move(0, 1)
wait(2)
between(-14.2, hero().z, -14, "the place where the wall stops the hero")

arena.stand(-30, -3)
move(0, 1)
wait(7.2)
between(8.9, hero().y, 9.1, "the height of the deck")

-- Down the slope the feet stay on the ground.
arena.stand(-30, 29, 180)
move(0, 1)
for _ = 1, 2 * FPS do
  wait_frames(1)
  assert(hero().grounded, "the hero skips down the slope")
end

local function jump_off(z)
  arena.stand(-28, z, 90)
  local health = hero().health
  move(0, 1)
  await("body", "Fall")
  await("grounded", true)
  move()
  wait_frames(2)
  return (health - hero().health) / hero().max_health
end
assert(jump_off(10) <= 0, "a short fall is harmless")
between(0.15, jump_off(33), 0.31, "the share of health that a long fall takes")

-- A fall that kills is final, though two classes are still alive.
teleport(0, 0, 25)
await("dead", true, 4)
assert(hero().class == "Mage" and not hero().controllable)
