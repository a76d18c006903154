-- Short names for the state behaviours of the hero's and the horse's controllers. On a machine, each of them covers
-- the machine as a whole, so that passing from one of its states to the next changes nothing.
local function behaviours(onStateMachine)
  return {
    --- Keeps a flag true.
    holds = function(flag) return ToggleParameterOnState { parameterName = flag, onStateMachine = onStateMachine } end,
    --- Messages that no interruption can skip.
    sends = function(onEnter, onExit)
      return SendMessageOnState { onEnterMessage = onEnter, onExitMessage = onExit, onStateMachine = onStateMachine }
    end,
  }
end

return { state = behaviours(false), machine = behaviours(true) }
