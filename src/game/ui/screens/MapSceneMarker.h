#pragma once

#include "game/Common.h"

namespace Velmorian {

class MapPicture;

/// Tells the world map screen where its scene lies on the maps, and where the player stands on them. A scene holds at
/// most one. Map places are picture pixels from the top left; the screen puts the pixel (x, y) at the layout place
/// (x, -y). The marker's own object stands at the world place of its map point.
class MapSceneMarker : public Component {
public:
    static void Describe(Type<MapSceneMarker>& type);

    /// The scene's marker, or none.
    static MapSceneMarker* FindMarker();

    virtual MapPicture* LocalMapTexture() const { return nullptr; }
    bool HasLocalMap() const { return LocalMapTexture() != nullptr; }
    virtual Vec2 WorldPlayerPosition() const = 0;
    virtual Vec2 LocalPlayerPosition() const = 0;
    /// The icon's roll in degrees: minus the player's heading, so that it points where he faces.
    virtual float PlayerRotation() const;
    virtual int FastTravelGroup() const { return m_fastTravelGroup; }

protected:
    void OnCreate() override;

    /// The player's place in the world's true frame, or none without a player.
    static std::optional<Vec3> TruePlayerPosition();
    static std::optional<Vec3> PlayerPosition();
    /// (m + d·p along x, d·p along z - m), with d the offset of the place from the marker.
    Vec2 Project(Vec2 mapPoint, Vec3 place) const;
    Vec2 ProjectOffset(Vec2 mapPoint, Vec3 offset) const;

    int m_fastTravelGroup = -1;
    Vec2 m_positionOnWorldMap{0};
    float m_pixelsPerMeter = 1.0f;
};

/// A scene that the world map pictures: the player is drawn at his place on it.
class WorldMapMarker final : public MapSceneMarker {
public:
    static void Describe(Type<WorldMapMarker>& type);

    Vec2 WorldPlayerPosition() const override;
    Vec2 LocalPlayerPosition() const override { return {0, 0}; }
};

/// A scene at a fixed place of the world map, with a map of its own.
class StandardMapMarker : public MapSceneMarker {
public:
    static void Describe(Type<StandardMapMarker>& type);

    MapPicture* LocalMapTexture() const override;
    Vec2 WorldPlayerPosition() const override { return {m_positionOnWorldMap.x, -m_positionOnWorldMap.y}; }
    Vec2 LocalPlayerPosition() const override;

protected:
    Ref<MapPicture> m_localMapTexture;
    Vec2 m_positionOnLocalMap{0};
};

/// The same, in a scene whose origin floats: the player's true place counts.
class StreamingMapMarker final : public StandardMapMarker {
public:
    static void Describe(Type<StreamingMapMarker>& type);

    Vec2 LocalPlayerPosition() const override;
};

}
