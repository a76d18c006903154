#pragma once

#include "game/Common.h"

#include <vector>

namespace Engine {
class Bitmap;
class Sprite;
class Terrain;
class Texture;
}

namespace Velmorian {

/// A map's picture, painted from the ground itself when first wanted and kept for the run: from a terrain, which may
/// belong to a scene that is not loaded, or else from the walkable ground of the scene that is.
///
/// The picture covers `area` (west, south, east and north edges in world metres) at `pixelsPerMetre`; its pixel (0, 0)
/// is the north-west corner, and north is up.
class MapPicture final : public Asset {
public:
    static void Describe(Type<MapPicture>& type);

    /// None while a survey finds no navigation to paint from.
    Sprite* GetSprite();
    /// In pixels.
    Vec2 Size() const;
    /// The pixel of a world place, from the top left.
    Vec2 PixelOf(Vec3 place) const;

private:
    IVec2 Texels() const;
    Bitmap PaintTerrain(const Terrain& terrain) const;
    Bitmap PaintSurvey() const;
    /// Leaves only the walkable texels that join the one the player stands on.
    void KeepWhatTheHeroCanReach(std::vector<bool>& walkable, IVec2 size, float metresPerPixel) const;

    Ref<GameObject> m_ground;
    Vec4 m_area{-50.0f, -50.0f, 50.0f, 50.0f};
    float m_pixelsPerMetre = 2.0f;
    float m_waterLevel = -INFINITE;  ///< on a terrain, what lies below it is water
    float m_floorHeight = 0.0f;      ///< of a survey
    float m_detail = 1.0f;           ///< texels painted for each pixel of the map

    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
};

}
