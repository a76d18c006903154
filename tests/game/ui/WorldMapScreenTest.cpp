#include "HeroScreenTest.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/hits/PlayerCombatController.h"
#include "game/ui/screens/MapSceneMarker.h"
#include "game/ui/screens/UIWorldMapScreen.h"
#include "game/world/saving/DataStorage.h"
#include "game/world/saving/SaveKeys.h"
#include "game/world/saving/SaveSystem.h"
#include "game/world/scenes/FastTravel.h"
#include "game/world/scenes/WorldOffset.h"

namespace Velmorian {
namespace {

/// The hero on the floor with the game's own travel points: three of the world map's group 0 and two of group 1.
class WorldMapScreenTest : public HeroScreenTest {
protected:
    ~WorldMapScreenTest() override { SetWorldMoveSource(nullptr); }

    static UIWorldMapScreen& Map() { return *Scenes::Find<UIWorldMapScreen>(); }

    /// A marker of that class `fields` at (-10, 0, 10), two pixels to the metre, at (100, 50) on the world map.
    void Mark(std::string_view kind, std::string_view fields = "") {
        Spawn(fmt::format(R"(return object "Marker" {{ position = {{ -10, 0, 10 }},
            {} {{ pixelsPerMeter = 2, positionOnWorldMap = {{ 100, 50 }}, fastTravelGroup = 1, {} }} }})",
                          kind, fields));
    }

    void Open() {
        Map().Open();
        Tick();
    }

    static std::vector<int> ShownIDs() {
        std::vector<int> ids;
        for (const FastTravelPoint* point : Map().ShownFastTravelPoints()) ids.push_back(point->ID());
        return ids;
    }

    static UIFastTravelPoint& ButtonOf(int id) {
        for (UIFastTravelPoint* button : Scenes::FindAll<UIFastTravelPoint>())
            if (button->GetFastTravelPoint() && button->GetFastTravelPoint()->ID() == id) return *button;
        throw std::runtime_error("no button stands for that point");
    }

    static Vec2 LayoutOf(const GameObject& object) { return object.GetComponent<RectTransform>()->AnchoredPosition(); }
};

TEST_F(WorldMapScreenTest, TheHeroIsWhereTheMarkerProjectsHimAndStaysThereAfterAShift) {
    Player().Owner().SetPositionAndRotation({0, 0, 0}, Euler(0, 90, 0));
    Mark("WorldMapMarker");
    const MapSceneMarker& marker = *MapSceneMarker::FindMarker();
    EXPECT_EQ(marker.WorldPlayerPosition(), Vec2(120, -70));
    EXPECT_NEAR(marker.PlayerRotation(), -90.0f, 1e-3f);
    EXPECT_FALSE(marker.HasLocalMap());

    // The world is moved back by 600 metres east and the hero with it: on the map he has not moved.
    static constexpr Vec3 SHIFT{-600, 0, 300};
    SetWorldMoveSource([] { return SHIFT; });
    Player().Owner().SetPosition(SHIFT);
    EXPECT_EQ(marker.WorldPlayerPosition(), Vec2(120, -70));

    Open();
    EXPECT_EQ(Map().CurrentMapType(), MapType::World);
    EXPECT_EQ(LayoutOf(Shown("Hero")), Vec2(120, -70));
    EXPECT_NEAR((Shown("Hero").LocalRotation() * Vec3(0, 1, 0)).x, 1.0f, 1e-5f) << "it points east, to the right";
}

TEST_F(WorldMapScreenTest, TheMapOpensWithTheHeroInTheMiddleOfItsViewOrAsNearAsItsEdgesAllow) {
    Mark("WorldMapMarker");
    // At (640, 640) of the picture, away from its edges, and at (20, 20), by its top left corner.
    for (const Vec3& place : {Vec3(260, 0, -285), Vec3(-50, 0, 25)}) {
        Player().Owner().SetPosition(place);
        Open();
        const Rect view = Shown("Map View").GetComponent<RectTransform>()->ScreenRect();
        const Vec2 hero = CenterOf(Shown("Hero"));
        EXPECT_TRUE(view.Contains(hero)) << place.x;
        if (place.x > 0) {
            EXPECT_LT(glm::distance(hero, view.Center()), 2.0f);
        }
        Map().Close();
        Tick();
    }
}

TEST_F(WorldMapScreenTest, OnlyTheUnlockedPointsOfTheShownMapAreOfferedAtTheirPixels) {
    for (const int id : {3, 1, 5}) FastTravelDatabase::UnlockFastTravelPoint(id);
    Mark("StandardMapMarker", R"(localMapTexture = "maps/barrow")");
    const MapSceneMarker& marker = *MapSceneMarker::FindMarker();
    EXPECT_EQ(marker.WorldPlayerPosition(), Vec2(100, -50)) << "the scene's fixed place";

    // A scene with a map of its own opens on it; the toggle lists the other group each time.
    Open();
    EXPECT_EQ(Map().CurrentMapType(), MapType::Local);
    EXPECT_EQ(ShownIDs(), std::vector<int>{5});
    Map().ToggleLocalMap();
    EXPECT_EQ(Map().CurrentMapType(), MapType::World);
    EXPECT_EQ(ShownIDs(), (std::vector<int>{1, 3}));
    const Vec2 pixel = FastTravelDatabase::GetFastTravelPoint(3)->PositionOnMap();
    EXPECT_EQ(LayoutOf(ButtonOf(3).Owner()), Vec2(pixel.x, -pixel.y));
    Map().ToggleLocalMap();
    EXPECT_EQ(ShownIDs(), std::vector<int>{5});
    // The template and the two buttons that the world map needed; the local map took one of them.
    EXPECT_EQ(Scenes::FindObject("Travel Points")->GetComponentsInChildren<UIFastTravelPoint>(Inactive::Include).size(),
              3u);
}

TEST_F(WorldMapScreenTest, TheZoomHasAFloorAndKeepsTheIconsTheirSize) {
    FastTravelDatabase::UnlockFastTravelPoint(1);
    Mark("WorldMapMarker");
    Open();
    Map().OnMapZoomBegin();
    Map().OnMapZoomChanged(0.05f);
    EXPECT_EQ(Map().MapZoom(), 0.1f);
    Map().OnMapZoomChanged(2.0f);
    Map().OnMapZoomEnd();
    EXPECT_EQ(Shown("Hero").LocalScale().x, 0.5f);
    EXPECT_EQ(ButtonOf(1).Owner().LocalScale().x, 0.5f);
    Map().Close();
    Open();
    EXPECT_EQ(Map().MapZoom(), 2.0f) << "the zoom outlasts a closing";
}

TEST_F(WorldMapScreenTest, OnlyTheFirstReasonToRefuseIsGivenAndAnAnswerTravelsToThePointChosen) {
    for (const int id : {1, 2, 3, 4}) FastTravelDatabase::UnlockFastTravelPoint(id);
    Mark("StandardMapMarker", R"(localMapTexture = "maps/barrow")");
    Open();
    Map().ToggleLocalMap();
    PlayerController::SetAllowFastTravel(false);
    Player().GetCombatController().SetIsInCombat(true);
    Click("Crossroads Waystone");
    EXPECT_TRUE(Shows("You can't fast travel from this location!"));
    EXPECT_FALSE(Shows("during combat"));
    Click("OK");

    PlayerController::SetAllowFastTravel(true);
    Click("Crossroads Waystone");
    EXPECT_TRUE(Shows("You can't fast travel during combat!"));
    Click("OK");

    Player().GetCombatController().SetIsInCombat(false);
    Click("Crossroads Waystone");
    Click("No");
    EXPECT_EQ(SaveSystem::TempState()->Get<std::string>(SaveKeys::DESIRED_SPAWN_LOCATION, ""), "");

    // While the question stands, the button is handed to another point: the answer goes to the one that was chosen.
    Click("Crossroads Waystone");
    Map().ToggleLocalMap();
    Map().ToggleLocalMap();
    Click("Yes");
    EXPECT_EQ(SaveSystem::TempState()->Get<std::string>(SaveKeys::DESIRED_SPAWN_LOCATION, ""), "Crossroads");
}

}
}
