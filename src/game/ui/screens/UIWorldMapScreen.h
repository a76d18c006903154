#pragma once

#include "game/core/pools/Pool.h"
#include "game/ui/screens/GameScreen.h"

#include <memory>

namespace Engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}

namespace Velmorian {

class FastTravelPoint;
class MapPicture;
class MapSceneMarker;
class UIDialogBox;

/// A button on the map for one travel point. Pooled: it stands for another point each time it is handed out.
class UIFastTravelPoint final : public Component, public IPoolable<UIFastTravelPoint> {
public:
    static void Describe(Type<UIFastTravelPoint>& type);

    Event<UIFastTravelPoint&> Clicked;

    FastTravelPoint* GetFastTravelPoint() const { return m_fastTravelPoint; }
    void SetFastTravelPoint(FastTravelPoint* point);

    void OnPooledInstanceCreated() override {}
    void OnPooledInstanceRestored() override { Owner().SetActive(true); }
    void OnPooledInstanceFreed() override { Owner().SetActive(false); }

private:
    void OnCreate() override;
    void OnClick() { Clicked(*this); }

    Ref<Text> m_label;
    /// A record of the database, which lasts the whole run.
    FastTravelPoint* m_fastTravelPoint = nullptr;
};

enum class MapType { World, Local };

/// The world map, or the scene's own map where it has one, with the player's place and heading and a button for every
/// unlocked travel point of the map shown. The scene's MapSceneMarker says where it lies on the maps.
class UIWorldMapScreen final : public GameScreen {
public:
    static void Describe(Type<UIWorldMapScreen>& type);
    UIWorldMapScreen() : GameScreen("WorldMap") {}

    MapType CurrentMapType() const { return m_currentMapType; }
    float MapZoom() const { return m_mapZoom; }

    /// Only where the scene has a local map.
    void ToggleLocalMap();
    void OnMapZoomBegin();
    void OnMapZoomChanged(float zoom);
    void OnMapZoomEnd();
    /// For the zoom buttons: a step in or out about the middle of the view.
    void ZoomIn() { StepZoom(1.25f); }
    void ZoomOut() { StepZoom(0.8f); }

    /// The points now offered, in order.
    std::vector<FastTravelPoint*> ShownFastTravelPoints();

private:
    void OnStart() override;
    void OnEnter() override;

    void ShowWorldMap();
    void ShowLocalMap();
    void ShowMap(MapPicture* picture, bool showPlayer, Vec2 playerPosition, int group);
    void UpdateFastTravelPoints(int group);
    void ClearFastTravelPoints();
    UIFastTravelPoint& CreateFastTravelPoint(FastTravelPoint& point);
    void HandleFastTravelPointClicked(UIFastTravelPoint& button);
    Routine TravelAsync(FastTravelPoint* point);
    void StepZoom(float factor);
    void ApplyZoom();
    MapPicture* WorldMap();

    Ref<UIDialogBox> m_dialogBox;
    Ref<ScrollRect> m_scrollView;
    Ref<RectTransform> m_playerIcon;
    Ref<Image> m_mapImage;
    Ref<Text> m_title;
    Ref<GameObject> m_localMapToggle;
    /// Loaded when first shown, as its terrain may be a large one.
    std::string m_worldMapTexture;
    int m_worldMapFastTravelGroup = 0;
    Ref<GameObject> m_fastTravelPointTemplate;
    Ref<RectTransform> m_fastTravelPointRoot;

    std::unique_ptr<Pool<UIFastTravelPoint>> m_fastTravelPointPool;
    Ref<MapSceneMarker> m_sceneMarker;
    MapType m_currentMapType = MapType::World;
    float m_mapZoom = 1.0f;
    Vec2 m_scrollViewPosition{0};
};

}
