-- The map: the world's, or the scene's own, with the hero's place and heading and the travel points that are open.
-- Dragging moves the map; the buttons zoom it and switch between the two maps.

local P, ui = require "lib/palette", require "lib/ui"

local theme, icons, sprites = ui.theme, ui.icons, ui.theme.sprites
local SCREEN = "UIWorldMapScreen"
local TOP_LEFT = { 0, 1 }

-- Handed out from a pool and put at its point's pixel of the map. Its caption is part of the button.
local travelPoint = ui.node "Travel Point" {
  width = theme.touch, height = theme.touch, anchor = TOP_LEFT, active = false,
  UIFastTravelPoint { label = ref "Label" },
  ui.button "Waystone" {
    size = theme.touch, icon = icons.waystone, sprite = sprites.round,
    ui.node "Caption" {
      width = 220, height = 30, y = -(theme.touch / 2 + 18),
      ui.image "Plate" { left = 30, right = 30, top = -2, bottom = -2, sprite = sprites.plate, blocks = true },
      ui.text "Label" { fontSize = 19, bold = true, shadow = true, wrap = false, align = "Center" },
    },
  },
}

-- Drawn over everything else on the map, white round red, so that it shows on every ground.
local hero = ui.icon "Hero" {
  size = 54, anchor = TOP_LEFT, sprite = icons.heading, color = P.white, active = false,
  ui.icon "Arrow" { size = 38, y = 2, sprite = icons.heading, color = P.red },
}

local view = ui.image "Map View" {
  flex = 1, sprite = sprites.inset, blocks = true,
  ScrollRect { content = ref "Map", horizontal = true, vertical = true },
  ui.node "Viewport" {
    inset = 6, RectMask {},
    ui.image "Map" {
      anchor = TOP_LEFT, pivot = TOP_LEFT, width = 800, height = 800, color = P.white,
      ui.node "Travel Points" { travelPoint },
      hero,
    },
  },
}

local zoom = ui.row "Zoom" {
  fit = "width", spacing = 10,
  ui.button "Zoom Out" { icon = icons.minus, onClick = call(SCREEN, "ZoomOut") },
  ui.button "Zoom In" { icon = icons.plus, onClick = call(SCREEN, "ZoomIn") },
}

return ui.screen(SCREEN) {
  state = UIWorldMapScreen {
    menuStateMachine = ref "Menus", dialogBox = ref "UIDialogBox", scrollView = ref "Map View", playerIcon = ref "Hero",
    mapImage = ref "Map", title = ref "Title", localMapToggle = ref "Other Map", worldMapTexture = "maps/valley",
    worldMapFastTravelGroup = 0, fastTravelPointTemplate = ref "Travel Point", fastTravelPointRoot = ref "Travel Points",
  },
  ui.window {
    title = "World Map", onClose = call(SCREEN, "Close"),
    header = { ui.button "Other Map" { text = "Other Map", width = 200, onClick = call(SCREEN, "ToggleLocalMap") }, zoom, ui.node { width = 10 } },
    ui.column { spacing = 10, view, ui.text "Hint" { height = 26, fontSize = 18, color = theme.dim, align = "Center", text = "Choose a waystone to travel there." } },
  },
}
