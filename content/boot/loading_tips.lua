return SceneLoaderTips { tips = {
  "Warrior, Ranger and Mage each have their own health. When one is hurt, let another take the next blow.",
  "A raised shield stops what comes from the front. A dodge stops the rest.",
  "Every level gives each of your three selves attribute points to spend.",
  "Skills are bought with gold, and a skill only helps once it stands in one of your four slots.",
  "Waystones save your game as you pass. They stay silent while you are being hunted.",
  "What you drop stays where you left it, however far you travel.",
  "Your horse comes when you call, and it swims.",
  "Watch your breath when you dive. The deep does not care which of you is drowning.",
  "Wolves circle before they spring. Keep the pack in front of you.",
  "The key to a locked door is seldom far from it.",
  -- The last is never drawn.
  "Every path in the valley leads to something.",
} }
