-- One line of `./check bench`. A figure over its budget is marked, and fails nothing.
function report(what, measured, budget, unit)
  local function figure(value) return value and ("%.4g"):format(value):gsub("^(.*e.*)$", ("%.0f"):format(value)) or "" end
  local label = unit and ("%s (%s)"):format(what, unit) or what
  print(("%-66s %10s %10s%s"):format(label, figure(measured), figure(budget), budget and measured > budget and "  MISSED" or ""))
end
