-- The on-screen controls, which the HUD shows on a touch screen.

return {}
