-- Screens, their frames, the modal popups and the machine that stacks them.

local theme, icons = require "lib/ui/theme", require "lib/ui/icons"
local N, C = require "lib/ui/nodes", require "lib/ui/controls"

local ui = {}

--- The ID of every screen built so far, for `ui.menus`.
local screenIDs = {}

--- One entry of the menu stack, named by its ID. `state` is its MenuState; the entries listed go into its root panel,
--- which dims and blocks what is behind it unless `scrim` is false (or another colour).
ui.screen = N.builder("state scrim with", function(own, rest)
  local root = {
    name = "Root",
    own.scrim ~= false and Image { color = own.scrim or theme.scrim, raycastTarget = true },
    table.unpack(rest),
  }
  local screen = N.node(rest.name) {
    with(own.state, { id = rest.name, rootPanel = ref "Root", canvasGroup = ref "." }),
    CanvasGroup {},
    own.with or false,
    N.node(root),
  }
  screenIDs[screen] = rest.name
  return screen
end)

local function collectStates(entries, states)
  for _, entry in ipairs(entries) do
    if screenIDs[entry] then
      states[#states + 1] = ref(screenIDs[entry])
    elseif entry then
      collectStates(entry, states)
    end
  end
  return states
end

--- A canvas "Menus" with a MenuStateMachine over the screens listed in it, popups last. It opens `start`.
ui.menus = N.builder("start", function(own, rest)
  return N.canvas(with({ name = "Menus", MenuStateMachine { startState = own.start, states = collectStates(rest, {}) } }, rest))
end)

function ui.push(id) return call("Menus", "PushState", id) end
function ui.pop() return call("Menus", "PopState") end

local HEADER = 80

--- A framed window with a `title`, and a close button if `onClose` is given. `header` lists more things for the title's
--- line; the entries listed go into the body. Without a size it takes as much of the screen as is comfortable.
ui.window = N.builder("title onClose closeKey header", function(own, rest)
  local body = { name = "Body", left = 20, right = 20, top = HEADER + 12, bottom = 18, table.unpack(rest) }
  for i = #rest, 1, -1 do rest[i] = nil end
  return N.image(with({
    name = "Window", sprite = theme.sprites.window,
    left = not rest.width and 8 or nil, right = not rest.width and 8 or nil, maxWidth = 1080,
    height = 696,
    N.row "Header" {
      left = 28, right = 20, top = 13, height = theme.touch, spacing = 12,
      N.heading "Title" { flex = 1, text = own.title, fontSize = theme.titleSize },
      own.header or false,
      own.onClose and C.button "Close" { icon = icons.close, onClick = own.onClose, shortcut = own.closeKey } or false,
    },
    N.rule { left = 20, right = 20, top = HEADER },
    N.node(body),
  }, rest))
end)

--- A small frame in the middle of the screen, as high as the column listed in it.
ui.popup = N.builder("", function(_, rest)
  return N.column(with({ name = "Popup", sprite = theme.sprites.window, width = 580, fit = "height", padding = 30, spacing = 22 }, rest))
end)

--- The text "Message" of a popup.
function ui.message(text) return N.text "Message" { text = text, fontSize = 24, align = "Center" } end

--- A centred row of a popup's buttons.
function ui.answers(buttons)
  return N.row "Answers" { height = theme.touch, spacing = 18, align = "Center", map(buttons, function(button)
    return C.button(with({ width = 190 }, button))
  end) }
end

function ui.dialogBox()
  return ui.screen "UIDialogBox" {
    state = UIDialogBox {
      stackFlags = "DrawOnly", stateMachine = ref "Menus", content = ref "Message",
      acceptButton = ref "Yes", declineButton = ref "No", okButton = ref "OK",
    },
    ui.popup {
      ui.message(),
      ui.answers { { text = "Yes", primary = true }, { text = "No" }, { text = "OK", primary = true, shortcut = "Return" } },
    },
  }
end

function ui.loadingBox()
  return ui.screen "UILoadingDialogBox" {
    state = UILoadingDialogBox { stackFlags = "DrawOnly", stateMachine = ref "Menus", content = ref "Message", loadingIcon = ref "Spinner" },
    ui.popup { N.icon "Spinner" { size = 56, sprite = icons.spinner, color = theme.accent }, ui.message() },
  }
end

function ui.quantityPopup()
  local function bound(name) return N.text(name) { width = 44, text = "1", align = "Center", wrap = false, color = theme.dim } end
  return ui.screen "UIQuantityPopup" {
    state = UIQuantityPopup {
      stackFlags = "DrawOnly", stateMachine = ref "Menus", acceptButton = ref "Accept", quantitySlider = ref "Quantity Slider",
      quantityLabel = ref "Quantity", minQuantityLabel = ref "Least", maxQuantityLabel = ref "Most",
    },
    ui.popup {
      spacing = 10,
      ui.message "How many?",
      N.heading "Quantity" { text = "1", fontSize = 40, align = "Center" },
      N.row { bound "Least", C.slider "Quantity Slider" { flex = 1, min = 1, max = 1, whole = true }, bound "Most" },
      ui.answers { { text = "Accept", primary = true, shortcut = "Return" } },
    },
  }
end

return ui
