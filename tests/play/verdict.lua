-- A script passes only when it ends without an error and the game has logged no error that it did not announce.
if STAGE == "the script fails" then error "on purpose" end
if STAGE == "the game logs an error" then
  pcall(press, "No Such Action")
  return
end
if STAGE == "the error is announced" then
  expect_error "has no button \"No Such Action\""
  pcall(press, "No Such Action")
  return
end

assert(SEED == 1 and FPS == 60 and not TOUCH, "the defaults")
local start = now()
wait(1)
assert(math.abs(now() - start - 1) < 1e-3, "a second of simulated time")
assert(not pcall(run_again, "the script fails"))
assert(not pcall(run_again, "the game logs an error"))
run_again "the error is announced"
