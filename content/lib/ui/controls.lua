-- Buttons, tabs, sliders, toggles, fields, lists and slots.

local P, theme, icons = require "lib/palette", require "lib/ui/theme", require "lib/ui/icons"
local N = require "lib/ui/nodes"

local sprites = theme.sprites
local CLEAR = P.alpha(P.white, 0)

local ui = {}

local function caption(text, fontSize)
  return N.text { left = 12, right = 12, text = text, fontSize = fontSize or 23, align = "Center", bold = true, wrap = false }
end

--- Shows a `text` or an `icon`; with an icon it is square. `primary` marks the button that a screen is there for.
ui.button = N.builder("text icon onClick primary sprite interactable shortcut sound fontSize", function(own, rest)
  return N.make({
    name = own.text or "Button", height = not rest.size and theme.touch or nil,
    width = own.icon and not rest.size and theme.touch or nil,
    Image { sprite = own.sprite or own.primary and sprites.primary or sprites.button, raycastTarget = true },
    Button { onClick = own.onClick, interactable = own.interactable, shortcut = own.shortcut },
    own.sound ~= false and PlaySoundOnClick { soundGroup = own.sound or theme.clickSound },
    own.icon and N.icon { inset = 15, sprite = own.icon } or false,
    own.text and caption(own.text, own.fontSize) or false,
  }, rest)
end)

--- `tab` is the component: a UITab without its sprites.
ui.tab = N.builder("text tab", function(own, rest)
  return N.make({
    name = own.text, height = theme.touch,
    Image { sprite = sprites.tab, raycastTarget = true },
    with(own.tab, { normal = sprites.tab, selected = sprites.tabSelected }),
    caption(own.text, 22),
  }, rest)
end)

--- The three class tabs, side by side; `ui.classTabRefs` refers to them.
ui.classTabs = N.builder("", function(_, rest)
  return N.row(with({ name = "Class Tabs", height = theme.touch, map({ "Warrior", "Ranger", "Mage" }, function(class)
    local tab = PlayerClassTab { content = class, enabledColor = theme.text, disabledColor = P.alpha(theme.dim, 0.6) }
    return ui.tab { text = class, flex = 1, tab = tab }
  end) }, rest))
end)
ui.classTabRefs = { ref "Class Tabs/Warrior", ref "Class Tabs/Ranger", ref "Class Tabs/Mage" }

ui.slider = N.builder("min max value whole onValueChanged", function(own, rest)
  return N.make({
    name = "Slider", height = theme.touch,
    Image { color = CLEAR, raycastTarget = true },
    Slider {
      minValue = own.min, maxValue = own.max, value = own.value or own.min, wholeNumbers = own.whole,
      onValueChanged = own.onValueChanged, fill = ref "Fill", handle = ref "Handle",
    },
    N.image "Track" { left = 11, right = 11, height = 12, sprite = sprites.track },
    N.node "Range" {
      left = 14, right = 14, height = 7,
      N.image "Fill" { sprite = sprites.fill, color = theme.accent },
      N.image "Handle" { size = 28, sprite = sprites.knob },
    },
  }, rest)
end)

--- A box to tick with its `text` beside it; the whole row answers.
ui.toggle = N.builder("text on onValueChanged interactable", function(own, rest)
  return N.make({
    name = own.text or "Toggle", height = theme.touch,
    Image { color = CLEAR, raycastTarget = true },
    Toggle { isOn = own.on, onValueChanged = own.onValueChanged, interactable = own.interactable, checkmark = ref "Checkmark" },
    N.image "Box" {
      left = 4, size = 34, sprite = sprites.track,
      N.icon "Checkmark" { inset = 4, sprite = icons.check, color = P.flame },
    },
    N.text { left = 50, right = 0, text = own.text, wrap = false },
  }, rest)
end)

--- Its list unfolds below it, and so must not lie under later siblings.
ui.dropdown = N.builder("options value onValueChanged", function(own, rest)
  return N.make({
    name = "Dropdown", height = theme.touch,
    Image { sprite = sprites.button, raycastTarget = true },
    Dropdown(with(own, { caption = ref "Label", list = ref "Options", rowTemplate = ref "Option" })),
    N.text { left = 14, right = 44, wrap = false },
    N.icon { right = 14, size = 24, sprite = icons.down },
    N.column "Options" {
      anchor = { 0.5, 0 }, pivot = { 0.5, 1 }, fit = "height", spacing = 0, active = false,
      ui.button "Option" { text = "", active = false },
    },
  }, rest)
end)

--- A line with a `text` on the left and the controls listed in it sharing the rest.
ui.labelled = N.builder("text labelWidth", function(own, rest)
  return N.row(with({
    name = own.text .. " Row", height = theme.touch,
    N.text { width = own.labelWidth or 170, text = own.text, wrap = false },
  }, rest))
end)

ui.field = N.builder("placeholder limit multiLine focus onValueChanged onEndEdit onSubmit", function(own, rest)
  local function text(fields)
    return N.text(with(fields, { align = own.multiLine and "TopLeft" or "Left", wrap = own.multiLine or false }))
  end
  return N.make({
    name = "Field", height = theme.touch,
    Image { sprite = sprites.track, raycastTarget = true },
    InputField {
      textComponent = ref "Text", placeholder = ref "Placeholder", caret = ref "Caret", characterLimit = own.limit,
      multiLine = own.multiLine, focusOnEnable = own.focus,
      onValueChanged = own.onValueChanged, onEndEdit = own.onEndEdit, onSubmit = own.onSubmit,
    },
    N.node "Text Area" {
      left = 14, right = 14, top = 8, bottom = 8, RectMask {},
      text { name = "Placeholder", text = own.placeholder, color = P.alpha(theme.dim, 0.7) },
      text { name = "Text", spill = true, N.image "Caret" { left = 0, bottom = 0, width = 2, color = P.flame, active = false } },
    },
  }, rest)
end)

--- A scroll view of rows: the entries listed in it go into its column "Content". `with` adds components to the view,
--- and `fade` is how far from its top and bottom the rows fade out.
ui.list = N.builder("spacing padding with bare fade", function(own, rest)
  local rows = { table.unpack(rest) }
  for i = #rest, 1, -1 do rest[i] = nil end
  local margin = own.bare and 0 or 6
  return N.make({
    name = "List",
    Image { sprite = sprites.inset, color = own.bare and CLEAR or nil, raycastTarget = true },
    ScrollRect { content = ref "Content", verticalScrollbar = ref "Scrollbar" },
    AutoHideScrollbar { vertical = true, verticalScrollbar = ref "Scrollbar" },
    own.with or false,
    N.node "Viewport" {
      left = margin, right = 22, top = margin, bottom = margin, RectMask { fade = own.fade },
      N.column "Content" { top = 0, left = 0, right = 0, fit = "height", spacing = own.spacing or 4, padding = own.padding, rows },
    },
    N.image "Scrollbar" {
      right = 0, width = 22, top = 8, bottom = 8, color = CLEAR, blocks = true,
      Scrollbar { handle = ref "Thumb" },
      N.image "Thumb" { left = 7, right = 7, sprite = sprites.fill, color = P.alpha(theme.accent, 0.8) },
    },
  }, rest)
end)

--- The square behind an item or a skill.
ui.slot = N.builder("", function(_, rest) return N.image(with({ name = "Slot", sprite = sprites.slot }, rest)) end)

--- The frame that a screen moves onto whichever slot is selected.
ui.selection = N.builder("", function(_, rest)
  return N.image(with({ name = "Selection", sprite = sprites.selection, active = false, free = true }, rest))
end)

--- A pale slice over a skill's button that shrinks as the skill in that slot cools down.
function ui.cooldown(slot)
  return N.image "Cooldown" {
    inset = 4, sprite = sprites.disc, color = P.alpha(P.white, 0.75), fillMethod = "Radial", fill = 0, SkillCooldownDial { slotID = slot },
  }
end

--- A coin and the text "Gold".
ui.purse = N.builder("", function(_, rest)
  return N.row(with({
    name = "Purse", width = 150, height = 44, sprite = sprites.inset, padding = { left = 10, right = 12 },
    N.icon { sprite = icons.coin, color = P.white, size = 26 },
    N.text "Gold" { flex = 1, text = "0", align = "Right", bold = true, wrap = false, color = P.flame },
  }, rest))
end)

return ui
