/*
 * Sets up the sandbox arena with the hero and offers shortcuts for keys, weapon, water and death
 * to the tests built on it. The accessors look the hero up at each call, so they stay right after
 * a scene change.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/object/Scenes.h"
#include "game/core/characters/PlayerCharacter.h"
#include "game/core/classes/PlayerClassManager.h"
#include "game/player/motion/PlayerMotionController.h"
#include "game/player/root/PlayerController.h"
#include "support/EngineTest.h"

namespace Velmorian {

/// The real hero with the start kit, at the origin of the sandbox arena.
class HeroTest : public GameTest {
protected:
    static constexpr float WATER_LEVEL = -0.6f;
    /// Over the deep end of the pool.
    static constexpr Vec3 OPEN_WATER{50.0f, -2.0f, 20.0f};

    HeroTest() {
        // The clock is spawned before the scene and kept across scenes, or loading the arena would
        // remove it.
        Spawn(R"(return object "Clock" { TimeManager {}, TaskManager {} })").KeepAcrossScenes();
        Scenes::Load("Sandbox_Arena");
        RunFor(0.5f);
    }

    static PlayerController& Hero() { return PlayerController::Required(); }
    static PlayerMotionController& Motion() { return *Hero().MotionController(); }
    static Animator& HeroAnimator() { return *Motion().GetAnimator(); }
    static void Hold(Name action, bool down = true) { Devices::Key(Input::KeyOf(action), down); }

    // Down and up get a frame each, so that a second Press() counts as a new one.
    void Press(Name action) {
        Hold(action);
        Tick();
        Hold(action, false);
        Tick();
    }

    // Expects a sheathed weapon, because the same action also puts it away.
    void Draw() {
        Press("SheatheWeapon");
        RunFor(1.0f);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(Motion().State(), PlayerState::Combat);
    }

    void Swim() {
        Hero().Owner().SetPosition(OPEN_WATER);
        RunFor(2.0f);
        ASSERT_TRUE(Hero().IsSwimming());
    }

    static void KillCurrentClass() { Hero().GetCharacter().TakeDamage(nullptr, 10000); }
};

}
