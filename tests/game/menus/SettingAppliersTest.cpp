/*
 * Checks that stored settings reach the camera, its effects, the audio and the screen when a scene
 * starts. Tests fill Settings() first and then call StartScene(), which spawns a camera with the
 * applier components and ticks once. Since each call spawns another camera, a test can also see
 * what happens when settings are applied repeatedly.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/ui/Text.h"
#include "game/world/saving/SaveSystem.h"
#include "support/EngineTest.h"

using namespace Velmorian;

namespace {

class SettingAppliersTest : public GameTest {
protected:
    SettingAppliersTest() { Spawn(R"(return object "Saves" { SaveSystem {} })"); }

    GameObject& StartScene() {
        GameObject& camera = Spawn(R"(local appliers = require "lib/appliers"
            return object "Camera" { Camera { farPlane = 600, fieldOfView = 50 }, appliers.camera, appliers.scene })");
        Tick();
        return camera;
    }

    static DataStorage& Settings() { return *SaveSystem::GlobalState(); }
};

TEST_F(SettingAppliersTest, EachSwitchDrivesItsOwnEffect) {
    const std::pair<std::string_view, std::string> effects[] = {
        {SaveKeys::ANTIALIASING, "Antialiasing"}, {SaveKeys::VIGNETTING, "Vignette"},
        {SaveKeys::SSAO, "AmbientOcclusion"},     {SaveKeys::BLOOM, "Bloom"},
        {SaveKeys::FX_PRO, "PostEffectsStack"},   {SaveKeys::DYNAMIC_FOG, "DynamicFog"}};
    for (const auto& [key, effect] : effects) {
        // Clearing the store leaves one switch on per round, so an effect that listens to a wrong
        // key shows up.
        Settings().DeleteAll();
        Settings().Set(key, true);
        std::string enabled;
        const GameObject& camera = StartScene();
        camera.ForEachComponent([&](const Component& component) {
            const std::string_view name = component.ClassName();
            // The names are joined into one string, so two enabled effects, say "BloomVignette",
            // fail just as none does. The camera and the controllers are left out, being no
            // effects.
            if (component.IsEnabled() && name != "Camera" && !name.ends_with("Controller")) enabled += name;
        });
        EXPECT_EQ(enabled, effect);
        // Holds in every round, also when the stack itself is switched off.
        EXPECT_TRUE(camera.GetComponent<PostEffectsStack>()->IsInitialized());
    }
}

TEST_F(SettingAppliersTest, NumbersApplyUnlessTheyAreOfAnotherType) {
    Settings().Set(SaveKeys::VIEW_DISTANCE, 150.0f);
    // An int on purpose, where the camera expects a float: the field of view keeps the scene's 50.
    Settings().Set(SaveKeys::CAMERA_FOV, 90);
    Settings().Set(SaveKeys::SFX_VOLUME, 0.25f);
    const Camera& camera = *StartScene().GetComponent<Camera>();
    RunFor(0.3f);
    EXPECT_EQ(camera.FarPlane(), 150.0f);
    EXPECT_EQ(camera.FieldOfView(), 50.0f);
    EXPECT_EQ(Audio::BusVolume("UI_SFX"), 0.25f);
    // No music volume was stored, so this is the value that applies without one.
    EXPECT_EQ(Audio::PlaylistVolume(), 0.5f);
}

TEST_F(SettingAppliersTest, HalfResolutionNeverAddsUpAndCanBeSwitchedOff) {
    Screen::SetWindowSize({1920, 1080});
    Settings().Set(SaveKeys::FX_PRO_HALF_RESOLUTION, true);
    StartScene();
    // The second start must halve the window's size again and not the size already halved, which
    // would give 480 by 270.
    StartScene();
    EXPECT_EQ(Screen::Size(), IVec2(960, 540));

    Settings().Set(SaveKeys::FX_PRO_HALF_RESOLUTION, false);
    StartScene();
    EXPECT_EQ(Screen::Size(), IVec2(1920, 1080));
}

TEST_F(SettingAppliersTest, TheCounterAveragesAndWarns) {
    const Text& text = *Spawn(R"(local ui = require "lib/ui" return ui.canvas { ui.text { FPSCounter {} } })")
                            .GetComponentInChildren<Text>();
    // Four frames of an eighth of a second make half a second, and 4 / 0.5 is 8. An eighth is
    // exact in binary, so no rounding blurs the text.
    Tick(4, 1.0f / 8);
    EXPECT_EQ(text.GetText(), "8.00 FPS");
    EXPECT_EQ(text.GetColor(), (Color{1, 0, 0}));
}

}
