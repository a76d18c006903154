-- Rectangles, text, images and layout: what all other builders are made of.

local args, theme = require "lib/args", require "lib/ui/theme"

local ui = {}

local PLACEMENT = "name active scale rotation left right top bottom inset x y width height size maxWidth maxHeight "
  .. "anchor pivot flex free fit"

--- Makes a builder that is called as `builder { ... }` or `builder "Name" { ... }`. `build` gets the fields named in
--- `keys`, and a copy of all the rest to hand on.
function ui.builder(keys, build)
  local function run(spec)
    local own, rest = {}, with(spec, {})
    for key in keys:gmatch "%S+" do own[key], rest[key] = rest[key], nil end
    return build(own, rest)
  end
  return function(first)
    if type(first) ~= "string" then return run(first) end
    return function(spec) return run(with(spec, { name = first })) end
  end
end

--- Anchors, pivot, position and size along one axis, from the distances to its `low` and `high` edge.
local function span(low, high, length, offset, anchor, pivot)
  if low and high then return 0, 1, 0.5, (low - high) / 2, -low - high end
  if low then return 0, 0, 0, low, length or 0 end
  if high then return 1, 1, 1, -high, length or 0 end
  if not length then return 0, 1, 0.5, offset or 0, 0 end
  return anchor or 0.5, anchor or 0.5, pivot or 0.5, offset or 0, length
end

local function rectangle(spec)
  local fitsWidth, fitsHeight = spec.fit == "width" or spec.fit == "both", spec.fit == "height" or spec.fit == "both"
  local anchor, pivot = spec.anchor or {}, spec.pivot or {}
  local x = { span(spec.left or spec.inset, spec.right or spec.inset,
    spec.width or spec.size or fitsWidth and 0 or nil, spec.x, anchor[1], pivot[1]) }
  local y = { span(spec.bottom or spec.inset, spec.top or spec.inset,
    spec.height or spec.size or fitsHeight and 0 or nil, spec.y, anchor[2], pivot[2]) }
  local function both(i) return { x[i], y[i] } end
  return {
    RectTransform {
      anchorMin = both(1), anchorMax = both(2), pivot = both(3), position = both(4), size = both(5),
      maxSize = (spec.maxWidth or spec.maxHeight) and { spec.maxWidth or 1e6, spec.maxHeight or 1e6 },
    },
    (spec.flex or spec.free) and LayoutElement { flexible = spec.flex, ignoreLayout = spec.free } or false,
    spec.fit and ContentSizeFitter { horizontal = fitsWidth, vertical = fitsHeight, maxWidth = spec.maxWidth } or false,
  }
end

--- An object from a builder's `defaults` and the caller's `spec`, whose fields win and whose entries come last.
function ui.make(defaults, spec)
  spec = with(defaults, spec)
  local fields = { rectangle(spec), active = spec.active, scale = spec.scale, rotation = spec.rotation and { 0, 0, spec.rotation } }
  args.check(spec, "the screen node " .. tostring(spec.name), PLACEMENT)
  return object(spec.name)(with(fields, { table.unpack(spec) }))
end

ui.node = ui.builder("", function(_, rest) return ui.make({ name = "Node" }, rest) end)

ui.image = ui.builder("sprite color blocks fill fillMethod preserveAspect", function(own, rest)
  return ui.make({ name = "Image", Image {
    sprite = own.sprite, color = own.color, raycastTarget = own.blocks,
    fillAmount = own.fill, fillMethod = own.fillMethod, preserveAspect = own.preserveAspect,
  } }, rest)
end)

ui.icon = ui.builder("", function(_, rest)
  return ui.image(with({ name = "Icon", color = theme.text, preserveAspect = true }, rest))
end)

ui.text = ui.builder("text fontSize color align bold rich wrap shadow spill lineSpacing", function(own, rest)
  return ui.make({ name = "Label", Text {
    text = own.text, fontSize = own.fontSize or theme.bodySize, color = own.color or theme.text, alignment = own.align,
    bold = own.bold, richText = own.rich, wrap = own.wrap, shadow = own.shadow, lineSpacing = own.lineSpacing,
    overflow = own.spill and "Spill" or nil,
  } }, rest)
end)

ui.heading = ui.builder("", function(_, rest)
  return ui.text(with({ name = "Heading", fontSize = theme.headingSize, color = theme.accent, bold = true, wrap = false }, rest))
end)

local function padding(value)
  if type(value) == "number" then return { left = value, right = value, top = value, bottom = value } end
  return value
end

local function line(name, Group)
  return ui.builder("spacing padding align stretch sprite blocks", function(own, rest)
    return ui.make({ name = name, own.sprite and Image { sprite = own.sprite, raycastTarget = own.blocks } or false, Group {
      spacing = own.spacing or theme.gap, padding = padding(own.padding), alignment = own.align, stretch = own.stretch,
    } }, rest)
  end)
end

ui.row = line("Row", function(fields) return HorizontalLayoutGroup(with({ alignment = "Left" }, fields)) end)
ui.column = line("Column", function(fields) return VerticalLayoutGroup(with({ alignment = "Top" }, fields)) end)

ui.grid = ui.builder("columns cell spacing padding align", function(own, rest)
  local gap = own.spacing or theme.gap
  return ui.make({ name = "Grid", GridLayoutGroup {
    columns = own.columns, cellSize = own.cell, spacing = type(gap) == "number" and { gap, gap } or gap,
    padding = padding(own.padding), alignment = own.align or "Top",
  } }, rest)
end)

--- One line that scrolls by when it is wider than its place.
ui.marquee = ui.builder("text speed delay", function(own, rest)
  local function text(name) return ui.text(name) { text = own.text, wrap = false } end
  return ui.make({
    name = "Marquee", RectMask {},
    UIScrollingText {
      layoutRoot = ref "Line", mainTextField = ref "Text", secondaryTextField = ref "Copy",
      scrollSpeed = own.speed, scrollDelay = own.delay,
    },
    ui.row "Line" { left = 0, fit = "width", spacing = 48, text "Text", text "Copy" },
  }, rest)
end)

function ui.spacer() return ui.node "Spacer" { flex = 1 } end

ui.rule = ui.builder("", function(_, rest)
  return ui.image(with({ name = "Rule", height = 1.5, color = theme.rule }, rest))
end)

ui.panel = ui.builder("", function(_, rest) return ui.image(with({ name = "Panel", sprite = theme.sprites.panel }, rest)) end)
ui.well = ui.builder("", function(_, rest) return ui.image(with({ name = "Well", sprite = theme.sprites.inset }, rest)) end)

--- A track with an image "Fill" in it, which carries the `driver` component.
ui.bar = ui.builder("color fill driver", function(own, rest)
  return ui.image(with({
    name = "Bar", sprite = theme.sprites.track,
    ui.image "Fill" { inset = 2.5, sprite = theme.sprites.fill, color = own.color or theme.accent, fill = own.fill, own.driver or false },
  }, rest))
end)

ui.canvas = ui.builder("order", function(own, rest)
  return ui.make({ name = "Canvas", Canvas { sortOrder = own.order } }, rest)
end)

--- Shown only on a touch screen, or only with keys and mouse.
ui.touchOnly = ui.builder("", function(_, rest) return ui.make({ name = "Touch", ShowForDevice { touch = true } }, rest) end)
ui.keysOnly = ui.builder("", function(_, rest) return ui.make({ name = "Keys", ShowForDevice { touch = false } }, rest) end)

--- A key cap that names the key of an input `action`; absent on a touch screen.
ui.key = ui.builder("action", function(own, rest)
  return ui.row(with({
    name = "Key", sprite = theme.sprites.key, height = 22, fit = "width", padding = { left = 6, right = 6 },
    ShowForDevice { touch = false },
    ui.text { fontSize = 15, bold = true, wrap = false, color = theme.keyText, KeyLabel { action = own.action } },
  }, rest))
end)

return ui
