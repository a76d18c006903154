local P, F, ui, emblem = require "lib/palette", require "lib/figures", require "lib/ui", require "lib/ui/emblem"
local front, at = require "lib/front_end", require "lib/valley/places"

local STORY = [[
Under the high snows lies Velmorian, a valley so quiet that its gate has long stood without a guard.

Once it had three: a warrior, a ranger and a mage. When the last of them was laid in the barrow, they left a single promise behind.

Now there is smoke over the northern camp. Wolves come down to the fields by day, and someone has broken the seal on the barrow door.

This morning a stranger wakes on the hill above the village, with three lives to remember and one pair of hands.

The promise has come due.]]

local function slide(name, from, to)
  return object(name)(with(front.look(from, to), { active = false, Camera { fieldOfView = 45 }, Antialiasing {}, SceneSlide {} }))
end

-- The show takes them in swapped pairs, starting with the third: village, lake, camp, woods, barrow, hill.
local SLIDES = {
  { "Barrow", front.point(at.barrow, -9, -24, 3), front.point(at.barrow, 0, 0, 3) },
  { "Lake", front.point(at.pier, 8, -12, 7), front.point(at.island, 6, 8, 4) },
  { "Village", front.point(at.village, 30, -44, 17), front.point(at.village, -10, 10, 0) },
  { "Woods", front.point(at.den, 24, -22, 19), front.point(at.den, 0, 0, 1) },
  { "Camp", front.point(at.camp, -20, -24, 9), front.point(at.camp, 0, 0, 0) },
  { "Hill", front.point(at.start, -2, -8, 3), front.point(at.village, 0, 0, 2) },
}

local shade = Sprite { size = { 64, 64 }, figures = {
  F.rect { center = { 32, 32 }, size = { 80, 64 }, color = P.alpha(P.ink, 0), bottomColor = P.alpha(P.shade(P.ink, 0.6), 1) },
} }

local TEXT_HEIGHT, TEXT_FADE = 150, 36

return scene "Intro" {
  instance "boot/services" {},
  instance "boot/console" {},
  instance "boot/screen_keyboard" {},
  front.stage,
  map(SLIDES, function(each) return slide(table.unpack(each)) end),
  ui.menus {
    start = "UIIntroMenu",
    ui.screen "UIIntroMenu" {
      scrim = P.shade(P.ink, 0.7),
      with = AudioSource { clip = "sounds/music/intro_swell", bus = "UI_SFX", range = 0 },
      state = UIIntroMenu {
        creditsContent = STORY, creditsField = ref "Story", scrollView = ref "Scroll", creditsLayout = ref "Content",
        scrollSpeed = 1 / 42, startTopPadding = TEXT_HEIGHT - 50, endTopPadding = 0,
        image = ref "Front", secondaryImage = ref "Back", images = map(SLIDES, function(each) return ref(each[1]) end),
        delayBetweenImages = 6, fadeDuration = 1.5, nextScene = "Main_Menu",
      },
      -- The title card shows until the first slide covers it.
      ui.icon "Emblem" { size = 210, y = 150, sprite = emblem.sprite, color = P.white },
      emblem.title { width = 800, height = 110, y = -25, fontSize = 84 },
      ui.image "Back" { sprite = Sprite { size = { 4, 4 } } },
      ui.image "Front" { sprite = Sprite { size = { 4, 4 } } },
      ui.image "Shade" { bottom = 0, height = 330, left = -8, right = -8, sprite = shade },
      ui.image "Scroll" {
        bottom = 22, height = TEXT_HEIGHT, left = 156, right = 156, maxWidth = 840, color = P.alpha(P.white, 0), blocks = true,
        ScrollRect { content = ref "Content" },
        RectMask { fade = TEXT_FADE },
        -- The story stops scrolling with its last line clear of the fade at the bottom.
        ui.column "Content" {
          top = 0, left = 0, right = 0, fit = "height", padding = { bottom = TEXT_FADE + 6 },
          ui.text "Story" { fontSize = 26, align = "Top", shadow = true, lineSpacing = 1.1 },
        },
      },
      ui.button { text = "Skip", right = 20, bottom = 22, width = 120, shortcut = "Escape", onClick = call("UIIntroMenu", "SkipIntro") },
    },
  },
}
