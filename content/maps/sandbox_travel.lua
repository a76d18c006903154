-- The lawn of Sandbox_Travel, surveyed.
return MapPicture { area = { -20, -20, 20, 20 }, pixelsPerMetre = 8, detail = 0.5 }
