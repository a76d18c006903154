/*
 * Shows the world map or the scene's local map, puts the player's icon and the unlocked travel
 * points on it, and handles zooming and fast travel. Entering the screen finds the scene's marker
 * and picks a map; both kinds go through ShowMap, which sets picture, icon and buttons from the
 * same zoom. Buttons come from a pool that OnStart makes, so it must run before a map is shown. A
 * click on a button passes the refusal checks, then a routine asks for consent and starts the
 * journey.
 */
#include "game/ui/screens/UIWorldMapScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/player/root/PlayerController.h"
#include "game/ui/framework/UIDialogBox.h"
#include "game/ui/screens/MapPicture.h"
#include "game/ui/screens/MapSceneMarker.h"
#include "game/world/scenes/FastTravel.h"
#include "game/world/scenes/SceneManager.h"

namespace Velmorian {
namespace {

// Keeps the zoom above zero, since icons are scaled by 1 / zoom.
constexpr float SMALLEST_ZOOM = 0.1f;

void ScaleBy(GameObject& object, float scale) {
    object.SetLocalScale(Vec3(scale, scale, 1.0f));
}

}

void UIFastTravelPoint::Describe(Type<UIFastTravelPoint>& type) {
    type.Field("label", &UIFastTravelPoint::m_label);
    type.Message("OnClick", &UIFastTravelPoint::OnClick);
}

void UIFastTravelPoint::OnCreate() {
    if (auto* button = GetComponentInChildren<Button>()) button->Clicked.Add(this, &UIFastTravelPoint::OnClick);
    m_fastTravelPoint = nullptr;
}

// Called each time the button is handed out, so that no label or name is left from the point it
// stood for before. A null point clears the label and gives the fallback name.
void UIFastTravelPoint::SetFastTravelPoint(FastTravelPoint* point) {
    m_fastTravelPoint = point;
    const std::string& name = point ? point->GetName() : "";
    if (m_label) m_label->SetText(name);
    // Named after its point, so that it can be told from the others by name as well as by sight.
    if (auto* button = GetComponentInChildren<Button>()) button->Owner().SetName(name.empty() ? "Travel Point" : name);
}

void UIWorldMapScreen::Describe(Type<UIWorldMapScreen>& type) {
    type.Base<GameScreen>();
    type.Field("dialogBox", &UIWorldMapScreen::m_dialogBox);
    type.Field("scrollView", &UIWorldMapScreen::m_scrollView);
    type.Field("playerIcon", &UIWorldMapScreen::m_playerIcon);
    type.Field("mapImage", &UIWorldMapScreen::m_mapImage);
    type.Field("title", &UIWorldMapScreen::m_title);
    type.Field("localMapToggle", &UIWorldMapScreen::m_localMapToggle);
    type.Field("worldMapTexture", &UIWorldMapScreen::m_worldMapTexture);
    type.Field("worldMapFastTravelGroup", &UIWorldMapScreen::m_worldMapFastTravelGroup);
    type.Field("fastTravelPointTemplate", &UIWorldMapScreen::m_fastTravelPointTemplate);
    type.Field("fastTravelPointRoot", &UIWorldMapScreen::m_fastTravelPointRoot);
    type.Message("ToggleLocalMap", &UIWorldMapScreen::ToggleLocalMap);
    type.Message("ZoomIn", &UIWorldMapScreen::ZoomIn);
    type.Message("ZoomOut", &UIWorldMapScreen::ZoomOut);
}

// The zoom is reset here and not in OnEnter, so it outlasts closing and reopening the screen.
void UIWorldMapScreen::OnStart() {
    m_fastTravelPointPool = std::make_unique<Pool<UIFastTravelPoint>>(m_fastTravelPointTemplate);
    if (m_playerIcon) m_playerIcon->Owner().SetActive(false);
    m_sceneMarker = {};
    m_currentMapType = MapType::World;
    m_mapZoom = 1.0f;
}

void UIWorldMapScreen::OnEnter() {
    GameScreen::OnEnter();
    // Looked up at each entry, because the player may have come to another scene since the last
    // one. There may be no marker, in which case the world map is shown without the player.
    m_sceneMarker = MapSceneMarker::FindMarker();
    if (m_localMapToggle) m_localMapToggle->SetActive(m_sceneMarker && m_sceneMarker->HasLocalMap());
    if (m_sceneMarker && m_sceneMarker->HasLocalMap())
        ShowLocalMap();
    else
        ShowWorldMap();
}

// Null when no texture is named; ShowMap then shows an empty picture of size 0.
MapPicture* UIWorldMapScreen::WorldMap() {
    return m_worldMapTexture.empty() ? nullptr : Assets::Load<MapPicture>(m_worldMapTexture);
}

void UIWorldMapScreen::ShowWorldMap() {
    ShowMap(WorldMap(), m_sceneMarker != nullptr, m_sceneMarker ? m_sceneMarker->WorldPlayerPosition() : Vec2(0),
            m_worldMapFastTravelGroup);
    m_currentMapType = MapType::World;
    if (m_title) m_title->SetText("World Map");
}

// Needs a marker with a local map. OnEnter and ToggleLocalMap both test for that before they call.
void UIWorldMapScreen::ShowLocalMap() {
    ShowMap(m_sceneMarker->LocalMapTexture(), true, m_sceneMarker->LocalPlayerPosition(),
            m_sceneMarker->FastTravelGroup());
    m_currentMapType = MapType::Local;
    if (m_title) m_title->SetText("Local Map");
}

void UIWorldMapScreen::ShowMap(MapPicture* picture, bool showPlayer, Vec2 playerPosition, int group) {
    Sprite* sprite = picture ? picture->GetSprite() : nullptr;
    m_mapImage->SetSprite(sprite);
    RectTransform& map = *m_mapImage->GetComponent<RectTransform>();
    map.SetSizeDelta(sprite ? picture->Size() : Vec2(0));
    // The map grows by the zoom while what lies on it shrinks by the inverse. At zoom 2 an icon
    // under the map gets scale 0.5, and 2 * 0.5 leaves it at its usual size.
    ScaleBy(map.Owner(), m_mapZoom);
    if (m_playerIcon) {
        GameObject& icon = m_playerIcon->Owner();
        icon.SetActive(showPlayer);
        icon.SetAsLastSibling();
        m_playerIcon->SetAnchoredPosition(playerPosition);
        icon.SetLocalRotation(Euler(0.0f, 0.0f, m_sceneMarker ? m_sceneMarker->PlayerRotation() : 0.0f));
        ScaleBy(icon, 1.0f / m_mapZoom);
    }
    UpdateFastTravelPoints(group);
    // The buttons were parented after the icon was placed, so it is moved to the end again to stay
    // in front of any that share its parent.
    if (m_playerIcon) m_playerIcon->Owner().SetAsLastSibling();
    // The player's place in the middle of the view, or as near as the map allows.
    if (picture && showPlayer) m_scrollView->CenterOn({playerPosition.x, -playerPosition.y});
}

void UIWorldMapScreen::ToggleLocalMap() {
    if (!m_sceneMarker || !m_sceneMarker->HasLocalMap()) return;
    if (m_currentMapType == MapType::Local)
        ShowWorldMap();
    else
        ShowLocalMap();
}

// Notes where the view stands. This must come before OnMapZoomChanged, which puts the view back to
// this place after each scaling.
void UIWorldMapScreen::OnMapZoomBegin() {
    m_scrollViewPosition = {m_scrollView->HorizontalPosition(), m_scrollView->VerticalPosition()};
}

void UIWorldMapScreen::OnMapZoomChanged(float zoom) {
    m_mapZoom = std::max(zoom, SMALLEST_ZOOM);
    ApplyZoom();
    m_scrollView->SetHorizontalPosition(0.0f);
    m_scrollView->SetVerticalPosition(1.0f);
    m_scrollView->SetHorizontalPosition(m_scrollViewPosition.x);
    m_scrollView->SetVerticalPosition(m_scrollViewPosition.y);
}

void UIWorldMapScreen::OnMapZoomEnd() {
    m_scrollView->SetHorizontalPosition(m_scrollViewPosition.x);
    m_scrollView->SetVerticalPosition(m_scrollViewPosition.y);
}

// A button press runs a whole zoom gesture at once. The upper limit is applied here and the lower
// one in OnMapZoomChanged: from 3.6, a step in gives 4.5, cut to 4. Away from the limits the two
// steps cancel out, as 1.25 * 0.8 is 1.
void UIWorldMapScreen::StepZoom(float factor) {
    OnMapZoomBegin();
    OnMapZoomChanged(std::min(m_mapZoom * factor, 4.0f));
    OnMapZoomEnd();
}

// Rescales what is already shown. Buttons made later get the same inverse scale in
// CreateFastTravelPoint, so the two must agree.
void UIWorldMapScreen::ApplyZoom() {
    ScaleBy(m_mapImage->Owner(), m_mapZoom);
    if (m_playerIcon) ScaleBy(m_playerIcon->Owner(), 1.0f / m_mapZoom);
    if (m_fastTravelPointPool)
        m_fastTravelPointPool->ForEachActiveObject(
            [this](UIFastTravelPoint& button) { ScaleBy(button.Owner(), 1.0f / m_mapZoom); });
}

std::vector<FastTravelPoint*> UIWorldMapScreen::ShownFastTravelPoints() {
    std::vector<FastTravelPoint*> points;
    if (m_fastTravelPointPool)
        m_fastTravelPointPool->ForEachActiveObject(
            [&](UIFastTravelPoint& button) { points.push_back(button.GetFastTravelPoint()); });
    return points;
}

// Replaces all buttons. Locked points are left out, so a point unlocked while the map is open
// appears only when a map is next shown.
void UIWorldMapScreen::UpdateFastTravelPoints(int group) {
    ClearFastTravelPoints();
    for (FastTravelPoint* point : FastTravelDatabase::GetFastTravelPointsByGroup(group))
        if (point->IsUnlocked()) CreateFastTravelPoint(*point);
}

void UIWorldMapScreen::ClearFastTravelPoints() {
    if (!m_fastTravelPointPool) return;
    // The handler is taken off before the button returns to the pool, since CreateFastTravelPoint
    // adds it again at the next use and one click should be handled once.
    m_fastTravelPointPool->ForEachActiveObject([this](UIFastTravelPoint& button) {
        button.Clicked.Remove(this, &UIWorldMapScreen::HandleFastTravelPointClicked);
    });
    m_fastTravelPointPool->FreeAllObjects();
}

UIFastTravelPoint& UIWorldMapScreen::CreateFastTravelPoint(FastTravelPoint& point) {
    UIFastTravelPoint& button = m_fastTravelPointPool->GetObject();
    GameObject& object = button.Owner();
    object.SetParent(&m_fastTravelPointRoot->Owner(), Keep::LocalPose);
    // Points are stored with y growing downwards, while anchored positions grow upwards: a point
    // at (120, 80) is placed at (120, -80).
    if (auto* rect = object.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({point.PositionOnMap().x, -point.PositionOnMap().y});
    ScaleBy(object, 1.0f / m_mapZoom);
    button.SetFastTravelPoint(&point);
    button.Clicked.Add(this, &UIWorldMapScreen::HandleFastTravelPointClicked);
    return button;
}

// The first reason that applies is the one shown. Without a player the combat and riding checks
// are skipped.
void UIWorldMapScreen::HandleFastTravelPointClicked(UIFastTravelPoint& button) {
    const auto refuse = [this](std::string_view message) { m_dialogBox->Open(message, UIDialogBox::ButtonLayout::OK); };
    const PlayerController* player = PlayerController::GetInstance();
    if (!PlayerController::AllowFastTravel()) return refuse("You can't fast travel from this location!");
    if (player && player->GetCombatController().IsInCombat()) return refuse("You can't fast travel during combat!");
    if (player && player->IsRiding()) return refuse("You can't fast travel while riding a mount!");
    // The button goes back to the pool and may stand for another point before the answer comes.
    StartRoutine(TravelAsync(button.GetFastTravelPoint()));
}

Routine UIWorldMapScreen::TravelAsync(FastTravelPoint* point) {
    const UIDialogBox::Answer answer = m_dialogBox->Open("Are you sure you want to travel to this location?",
                                                         UIDialogBox::ButtonLayout::AcceptAndDecline);
    co_await answer;
    // Tested after the wait, as a scene change may have begun while the question was open. The
    // answer itself is checked before its value is read.
    if (!answer || !answer->Value() || !point || SceneManager::IsChangingScene()) co_return;
    SceneManager::Travel(point->SceneName(), point->SpawnLocation());
}

}
