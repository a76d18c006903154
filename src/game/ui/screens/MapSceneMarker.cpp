/*
 * Finds the scene's marker and works out where the player stands on the world map and the local
 * map. A player's offset from the marker in metres is scaled to pixels and added to the marker's
 * own map point, with y turned to point up as the screen's layout expects. The marker classes
 * differ in which position they start from, and fall back to the map point itself when there is no
 * player.
 */
#include "game/ui/screens/MapSceneMarker.h"

#include "game/player/root/PlayerController.h"
#include "game/ui/screens/MapPicture.h"
#include "game/world/scenes/WorldOffset.h"

namespace Velmorian {
namespace {

Ref<MapSceneMarker> g_marker;

}

void MapSceneMarker::Describe(Type<MapSceneMarker>& type) {
    type.Field("fastTravelGroup", &MapSceneMarker::m_fastTravelGroup);
    type.Field("positionOnWorldMap", &MapSceneMarker::m_positionOnWorldMap);
    type.Field("pixelsPerMeter", &MapSceneMarker::m_pixelsPerMeter);
}

void MapSceneMarker::OnCreate() {
    // The first marker stays in force; a second one only leaves a warning.
    if (g_marker && g_marker != this) {
        Log::Warning(this, "You shouldn't have more than one world map markers in the scene");
        return;
    }
    g_marker = this;
}

MapSceneMarker* MapSceneMarker::FindMarker() {
    return g_marker;
}

std::optional<Vec3> MapSceneMarker::PlayerPosition() {
    const PlayerController* player = PlayerController::GetInstance();
    if (!player) return std::nullopt;
    return player->Owner().Position();
}

std::optional<Vec3> MapSceneMarker::TruePlayerPosition() {
    const std::optional<Vec3> position = PlayerPosition();
    return position ? std::optional(ToTruePosition(*position)) : std::nullopt;
}

float MapSceneMarker::PlayerRotation() const {
    const PlayerController* player = PlayerController::GetInstance();
    return player ? -YawOf(player->Owner().Forward()) : 0.0f;
}

Vec2 MapSceneMarker::Project(Vec2 mapPoint, Vec3 place) const {
    return ProjectOffset(mapPoint, place - Owner().Position());
}

// Height plays no part. With the map point (100, 40), 2 pixels per metre and an offset of 10 east
// and 5 north, the result is (120, -30).
Vec2 MapSceneMarker::ProjectOffset(Vec2 mapPoint, Vec3 offset) const {
    return {mapPoint.x + offset.x * m_pixelsPerMeter, offset.z * m_pixelsPerMeter - mapPoint.y};
}

void WorldMapMarker::Describe(Type<WorldMapMarker>& type) {
    type.Base<MapSceneMarker>();
}

Vec2 WorldMapMarker::WorldPlayerPosition() const {
    const std::optional<Vec3> player = TruePlayerPosition();
    // The fallback is what Project gives for an offset of zero.
    return player ? Project(m_positionOnWorldMap, *player) : Vec2(m_positionOnWorldMap.x, -m_positionOnWorldMap.y);
}

void StandardMapMarker::Describe(Type<StandardMapMarker>& type) {
    type.Base<MapSceneMarker>();
    type.Field("localMapTexture", &StandardMapMarker::m_localMapTexture);
    type.Field("positionOnLocalMap", &StandardMapMarker::m_positionOnLocalMap);
}

// May be none, in which case HasLocalMap is false.
MapPicture* StandardMapMarker::LocalMapTexture() const {
    return m_localMapTexture;
}

Vec2 StandardMapMarker::LocalPlayerPosition() const {
    const std::optional<Vec3> player = PlayerPosition();
    // Player and marker are both taken in the scene's current frame, so their difference needs no
    // correction.
    return player ? Project(m_positionOnLocalMap, *player) : Vec2(m_positionOnLocalMap.x, -m_positionOnLocalMap.y);
}

void StreamingMapMarker::Describe(Type<StreamingMapMarker>& type) {
    type.Base<StandardMapMarker>();
}

Vec2 StreamingMapMarker::LocalPlayerPosition() const {
    // The marker moves with the world like everything in its scene: both places are taken true.
    const std::optional<Vec3> player = TruePlayerPosition();
    // Calls ProjectOffset directly, since Project would subtract the marker's uncorrected
    // position.
    return player ? ProjectOffset(m_positionOnLocalMap, *player - ToTruePosition(Owner().Position()))
                  : Vec2(m_positionOnLocalMap.x, -m_positionOnLocalMap.y);
}

}
