#pragma once

/// The engine's clock, in seconds. Its values are fixed at the start of each frame, and none reads the wall clock.
namespace Engine::Time {

float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// The length of a physics step.
constexpr float FixedDelta() {
    return 0.02f;
}
int FrameCount();

/// Reads back at once, and applies from the next frame.
float Scale();
void SetScale(float scale);

}
