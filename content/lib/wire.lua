-- wire { "Class.Message", ... }: a wired event that calls those components of its own object, in order.

return function(messages)
  return map(messages, function(message) return call(".", message) end)
end
