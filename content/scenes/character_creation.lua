local ui, looks, A = require "lib/ui", require "lib/looks", require "lib/animator"
local front, at = require "lib/front_end", require "lib/valley/places"
local hero, items, humanoid = require "lib/hero", require "lib/items", require "lib/skeletons/humanoid"

local theme = ui.theme
-- Narrow enough that the class tabs between the two panels keep their full size on a 4:3 screen.
local SCREEN, PANEL_WIDTH, BAR = "Creation", 288, theme.touch + 16

local LOOKS = {
  { "BodyType", "Body" }, { "BodyTone", "Skin" }, { "FaceType", "Features" }, { "Eyebrows", "Eyebrows" }, { "FaceMarkings", "Markings" },
  { "HairType", "Hair" }, { "HairColor", "Hair Colour" }, { "BeardType", "Beard" }, { "BeardColor", "Beard Colour" },
}
local SHAPES = {
  { "Height", "Height" }, { "UpperWeight", "Shoulders" }, { "BreastSize", "Chest" }, { "Waist", "Waist" }, { "LowerWeight", "Legs" },
  { "JawSize", "Jaw" }, { "MouthSize", "Mouth" }, { "NoseSize", "Nose" }, { "NoseInclination", "Nose Tilt" },
}

local function references(sliders)
  local byKey = {}
  for _, each in ipairs(sliders) do byKey[each[1]] = ref(each[1]) end
  return byKey
end

local function panel(side, sliders, whole)
  return ui.column(side .. " Panel") {
    [side] = 8, top = BAR, width = PANEL_WIDTH, fit = "height", spacing = 0,
    sprite = theme.sprites.window, padding = { left = 18, right = 10, top = 12, bottom = 12 },
    map(sliders, function(each)
      return ui.labelled { text = each[2], labelWidth = 124, ui.slider(each[1]) { flex = 1, min = 0, max = 1, whole = whole } }
    end),
  }
end

local function button(text, message, argument, primary)
  return ui.button { text = text, flex = 1, primary = primary, onClick = call(SCREEN, message, argument) }
end

local function tab(text, component) return ui.tab { text = text, flex = 1, tab = component } end

local function corner(side, edge, buttons)
  return ui.row(edge .. " " .. side) { [side] = 8, [edge] = 8, width = PANEL_WIDTH, height = theme.touch, buttons }
end

-- Each class's page shows what the class starts with: its clothes, and its weapons where they hang while sheathed.
local CLASSES = { "Warrior", "Ranger", "Mage" }
local WORN = { Torso = "torso", Trousers = "trousers", Boots = "boots", Gloves = "gloves", Shoulders = "shoulderPads" }
local SHEATHED = { Weapon = true, QuickSwapWeapon = true, Shield = true, Quiver = true }

local function outfit(class, gender)
  local pieces = {}
  for slot, key in pairs(hero.gear[class]) do
    if WORN[slot] then pieces[WORN[slot]] = items.get(key).fields[gender .. "AvatarSlotPath"] end
  end
  return pieces
end

local function body(class)
  local holsters = {}
  for slot, key in pairs(hero.gear[class]) do
    if SHEATHED[slot] then
      local item = items.get(key)
      local socket = item.fields.primaryHolsterSocket.name
      holsters[socket] = holsters[socket] or {}
      table.insert(holsters[socket], object(key) { MeshRenderer { mesh = item.model.mesh } })
    end
  end
  return object "Body" { humanoid:objects(holsters) }
end

local function gender(name)
  return {
    avatarTemplate = "avatars/templates/" .. name, customization = looks[name],
    outfits = map(CLASSES, function(class) return outfit(class, name) end),
  }
end

--- The three camera poses for a figure whose eyes are that high when it is of middling height.
local function poses(name, eyes)
  local function face(scale) return front.look({ 0, eyes * scale + 0.02, 1.25 }, { 0, eyes * scale - 0.04, 0 }) end
  return object(name) {
    object "Far"(front.look({ 0, 1.25, 4.3 }, { 0, 0.92, 0 })), object "Close"(face(1.05)), object "Very Close"(face(0.95)),
  }
end

local function preview(name)
  return { far = ref(name .. "/Far"), close = ref(name .. "/Close"), veryClose = ref(name .. "/Very Close") }
end

return scene "Character_Creation" {
  front.stage,
  -- On the hill above the village, facing the sun.
  object "Podium" {
    position = front.point(at.start, 0, 0, 0), rotation = { 0, 195, 0 },
    object "Avatars" {},
    poses("Male Poses", 1.68),
    poses("Female Poses", 1.62),
    object "Camera" {
      tag = "MainCamera",
      Camera { fieldOfView = 36 },
      require("lib/appliers").camera,
      CharacterPreviewCamera { malePreview = preview "Male Poses", femalePreview = preview "Female Poses" },
    },
  },
  ui.canvas(SCREEN) {
    UICharacterCreationScreen {
      firstGameScene = "Level_Rerod_Map", mainMenuScene = "Main_Menu", male = gender "male", female = gender "female",
      avatarBodies = map(CLASSES, body),
      animatorController = AnimatorController { layers = { A.layer "Base" { A.state "Idle" { clip = "clips/explore/idle" } } } },
      avatarPosition = ref "Podium/Avatars", previewCamera = ref "Podium/Camera", touchPad = ref "Turntable", tabs = ui.classTabRefs,
      genderTabs = { ref "Male", ref "Female" }, previewTabs = { ref "Figure", ref "Face" },
      nextPlayerClassButton = ref "Next", previousPlayerClassButton = ref "Previous", finishButton = ref "Begin",
      lookSliders = references(LOOKS), shapeSliders = references(SHAPES),
    },
    ui.image "Turntable" {
      left = PANEL_WIDTH + 8, right = PANEL_WIDTH + 8, top = BAR, bottom = 0, color = { 1, 1, 1, 0 }, blocks = true,
      CharacterPreviewTouchPad { axesToUse = "OnlyHorizontal", sensitivity = { 25, 0 } },
      ui.panel "Hint" { bottom = 18, width = 170, height = 38, ui.text { text = "Drag to turn", align = "Center" } },
    },
    ui.classTabs { top = 8, left = PANEL_WIDTH + 16, right = PANEL_WIDTH + 16, maxWidth = 520 },
    corner("left", "top", { tab("Male", PlayerGenderTab { content = "Male" }), tab("Female", PlayerGenderTab { content = "Female" }) }),
    corner("right", "top", { tab("Figure", CharacterPreviewTab { content = true }), tab("Face", CharacterPreviewTab { content = false }) }),
    panel("left", LOOKS, true),
    panel("right", SHAPES, false),
    corner("left", "bottom", { button("Main Menu", "OnCharacterCreationQuit"), ui.spacer() }),
    corner("right", "bottom", {
      button("Previous", "ShowPreviousPlayerClass"),
      button("Next", "ShowNextPlayerClass", nil, true),
      button("Begin", "OnCharacterCreationFinished", nil, true),
    }),
  },
}
