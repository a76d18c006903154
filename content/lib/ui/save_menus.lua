-- The screens that load and write saves. Both need the machine's "UIDialogBox".

local P, ui, emblem = require "lib/palette", require "lib/ui", require "lib/ui/emblem"

local theme = ui.theme
local DETAILS_WIDTH = 336

local entry = ui.image "Save Entry" {
  height = theme.touch, sprite = theme.sprites.row, blocks = true,
  UISaveGameEntry {
    content = ref "Label", background = ref ".", emptySlotText = "New Save", soundGroup = theme.clickSound,
    normalSprite = theme.sprites.row, altNormalSprite = theme.sprites.button, selectedSprite = theme.sprites.tabSelected,
  },
  ui.text { left = 16, right = 12, top = 3, bottom = 3, fontSize = 20 },
}

local function listScreen(id, title, verb, state)
  return ui.screen(id) {
    state = with(state, {
      dialogBox = ref "UIDialogBox", onGoBack = ui.pop(), confirmButton = ref(verb), deleteButton = ref "Delete",
      entryScrollView = ref "Saves", saveEntryRoot = ref "Content", saveEntryTemplate = entry,
      saveSnapshotImage = ref "Snapshot", timePlayedLabel = ref "Time Played", emptyHint = ref "No Saves",
    }),
    ui.window {
      title = title, onClose = call(id, "GoBack"), closeKey = "Escape",
      ui.list "Saves" { left = 0, right = DETAILS_WIDTH + 16, ui.text "No Saves" { height = theme.touch, text = "No saves yet.", color = theme.dim, align = "Center", active = false } },
      ui.column "Details" {
        right = 0, width = DETAILS_WIDTH, spacing = 12,
        ui.well "Frame" {
          height = (DETAILS_WIDTH - 8) * 9 / 16 + 8,
          ui.icon "Emblem" { size = 96, sprite = emblem.sprite, color = P.alpha(P.white, 0.22) },
          ui.image "Snapshot" { inset = 4 },
        },
        ui.well "Play Time" { height = 44, ui.text "Time Played" { align = "Center", wrap = false } },
        ui.spacer(),
        ui.button { text = "Delete", onClick = call(id, "DeleteSaveGame") },
        ui.button { text = verb, primary = true, onClick = call(id, verb == "Load" and "LoadSaveGame" or "SaveGame") },
      },
    },
  }
end

return {
  load = listScreen("UILoadGameMenu", "Load a Game", "Load", UILoadGameMenu {}),
  save = listScreen("UISaveGameMenu", "Save Your Game", "Save", UISaveGameMenu { saveNamePopup = ref "UISaveNamePopup" }),
  namePrompt = ui.screen "UISaveNamePopup" {
    state = UISaveNamePopup {
      stackFlags = "DrawOnly", stateMachine = ref "Menus",
      acceptButton = ref "Accept", declineButton = ref "Cancel", inputField = ref "Save Name",
    },
    -- High on the screen, clear of a touch keyboard.
    ui.popup {
      top = 70,
      ui.message "Name this save",
      ui.field "Save Name" { placeholder = "Type a name", limit = 40, focus = true },
      -- Enter also accepts once the field has let go of the keyboard; while it types, the field submits.
      ui.answers { { text = "Accept", primary = true, interactable = false, shortcut = "Return" }, { text = "Cancel" } },
    },
  },
}
