-- The player's account and the screen that moves saves between the device and the cloud. Both need the machine's
-- "UIDialogBox" and "UILoadingDialogBox".

local P, ui = require "lib/palette", require "lib/ui"

local theme = ui.theme
local ACCOUNT, SYNC = "UIAccountMenu", "UISaveSyncMenu"

local entry = ui.image "Save Entry" {
  height = theme.touch, sprite = theme.sprites.row, blocks = true,
  UISaveGameEntry {
    content = ref "Label", background = ref ".", soundGroup = theme.clickSound,
    normalSprite = theme.sprites.row, altNormalSprite = theme.sprites.button, selectedSprite = theme.sprites.tabSelected,
  },
  ui.text { left = 16, right = 12, top = 3, bottom = 3, fontSize = 18 },
}

local function account(onShowMainScreen)
  return ui.screen(ACCOUNT) {
    state = UIAccountMenu {
      stateMachine = ref "Menus", dialogBox = ref "UIDialogBox", loadingBox = ref "UILoadingDialogBox",
      googlePlayServiceStatus = ref "Status", googlePlayServiceButton = ref "Connect", autoConnectToggle = ref "Sign In at Start",
      syncSavesButton = ref "Sync Saves", onShowMainScreen = onShowMainScreen, onShowSyncScreen = ui.push(SYNC),
      onGoBack = ui.pop(),
    },
    ui.popup {
      width = 460, spacing = 14,
      ui.heading "Title" { text = "Account", color = theme.accent, fontSize = 40, height = 56, align = "Center" },
      ui.rule {},
      ui.text "Status" { text = "(Disconnected)", align = "Center", fontSize = 24, height = 36, color = theme.dim },
      ui.button { text = "Connect", primary = true },
      ui.toggle { text = "Sign In at Start" },
      ui.button { text = "Sync Saves", onClick = call(ACCOUNT, "ShowSyncScreen") },
      -- Named as every screen's way out is.
      ui.button "Close" { text = "Back", onClick = call(ACCOUNT, "GoBack"), shortcut = "Escape" },
    },
  }
end

local function side(name, title)
  return ui.column(name) {
    flex = 1, spacing = 8,
    ui.heading { text = title, height = 36, fontSize = 24 },
    ui.list(name .. " Saves") {
      flex = 1, ui.text(name .. " Empty") { height = theme.touch, text = "No saves here.", color = theme.dim, align = "Center", active = false },
    },
  }
end

local function action(text, message, primary)
  return ui.button { text = text, flex = 1, primary = primary, interactable = false, onClick = call(SYNC, message) }
end

local sync = ui.screen(SYNC) {
  state = UISaveSyncMenu {
    dialogBox = ref "UIDialogBox", loadingDialogBox = ref "UILoadingDialogBox", onGoBack = ui.pop(),
    uploadButton = ref "Upload", uploadAllButton = ref "Upload All", downloadButton = ref "Download",
    downloadAllButton = ref "Download All", deleteButton = ref "Delete", saveEntryTemplate = entry,
    localSaveEntryRoot = ref "Device Saves/Viewport/Content", cloudSaveEntryRoot = ref "Cloud Saves/Viewport/Content",
    localEmptyHint = ref "Device Empty", cloudEmptyHint = ref "Cloud Empty",
  },
  ui.window {
    title = "Sync Saves", onClose = call(SYNC, "GoBack"), closeKey = "Escape",
    ui.row "Sides" { top = 0, bottom = theme.touch + 16, spacing = 16, side("Device", "On This Device"), side("Cloud", "In the Cloud") },
    ui.row "Actions" {
      bottom = 0, height = theme.touch, spacing = 10,
      action("Upload", "UploadSave", true), action("Upload All", "UploadAllSaves"),
      action("Download", "DownloadSave", true), action("Download All", "DownloadAllSaves"),
      action("Delete", "DeleteCloudSave"),
    },
  },
}

--- The account and sync screens; the front end passes the way to its main screen.
return function(onShowMainScreen) return { account(onShowMainScreen), sync } end
