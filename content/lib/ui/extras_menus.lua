-- The main menu's side rooms: how to play, and the credits.

local ui, reports = require "lib/ui", require "lib/ui/report_screens"

local CREDITS = [[
<color=#E8B84A>VELMORIAN</color>

Made by the Velmorian contributors.

Every hill, house, beast and tune in this valley
is worked out from a short recipe as the game starts.

<color=#E8B84A>Built with</color>
SDL, OpenGL ES, Bullet, Recast and Detour,
Lua, OpenAL Soft, FreeType, stb,
pugixml, GLM and fmt

<color=#E8B84A>Set in</color>
Vollkorn

Thank you for playing.]]

local LESSONS = {
  { "hero", "Three selves", "Warrior, Ranger and Mage share one level and one purse, but each has their own health, gear and skills." },
  { "sword", "Fight", "Draw your weapon, strike, block and dodge. When one self falls, the next steps in." },
  { "bag", "Gather", "Search chests and the fallen, wear what you find, and spend your gold on skills." },
  { "mount", "Roam", "Call your horse, swim the lake, and find what was sealed under the mountain." },
  { "star", "Rest", "Waystones save your game as you pass, and so can you whenever no enemy is near." },
}

local function lesson(each)
  local icon, title, text = table.unpack(each)
  return ui.row(title) {
    height = 78, spacing = 18, sprite = ui.theme.sprites.row, padding = { left = 16, right = 16 },
    ui.icon { size = 46, sprite = ui.icons[icon], color = ui.theme.accent },
    ui.heading { width = 150, text = title },
    ui.text { flex = 1, text = text },
  }
end

local function window(id, title, fields)
  return ui.window(with({ title = title, onClose = call(id, "GoBack"), closeKey = "Escape" }, fields))
end

return {
  ui.screen "UIExtrasMenu" {
    state = UIExtrasMenu { onShowCreditsScreen = ui.push "UICreditsMenu", onGoBack = ui.pop() },
    window("UIExtrasMenu", "Extras", { width = 420, height = 324, ui.column {
      spacing = 12,
      ui.button { text = "How to Play", onClick = ui.push "UINewGameMenu" },
      ui.button { text = "Credits", onClick = call("UIExtrasMenu", "ShowCreditsScreen") },
      ui.button { text = "Feedback", onClick = ui.push "UIFeedbackMenu" },
    } }),
  },
  reports.feedback(),
  ui.screen "UINewGameMenu" {
    state = UINewGameMenu { characterCreationScene = "Character_Creation", onGoBack = ui.pop() },
    window("UINewGameMenu", "How to Play", {
      width = 920, height = 620,
      ui.column { map(LESSONS, lesson) },
      ui.button { text = "Start a New Game", primary = true, bottom = 4, width = 300, onClick = call("UINewGameMenu", "StartNewGame") },
    }),
  },
  ui.screen "UICreditsMenu" {
    state = UICreditsMenu {
      creditsContent = CREDITS, creditsField = ref "Names", scrollView = ref "Scroll", creditsLayout = ref "Content",
      scrollSpeed = 0.09, onGoBack = ui.pop(),
    },
    window("UICreditsMenu", "Credits", {
      width = 720, height = 550,
      ui.list "Scroll" { bare = true, fade = 40, padding = { bottom = 46 }, ui.text "Names" { fontSize = 24, align = "Top", rich = true } },
    }),
  },
}
