/*
 * Registers the audio classes and installs the mixer, which updates in the late phase and follows
 * shifts of the scene origin.
 */
#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/object/Scenes.h"

namespace Engine {

void InstallAudio(Runtime& runtime) {
    RegisterClasses<AudioClip, SoundGroup, Playlist, SoundBank, AudioListener, AudioSource>();
    Mixer& mixer = runtime.Install<Mixer>();
    runtime.On(Phase::Late, [&mixer] { mixer.Update(); });
    Scenes::OriginShifted().Add(nullptr, [&mixer](Vec3 offset) { mixer.FollowShift(offset); });

    // The mixer is already installed, so voices keep time and end without sound too.
    if (!Runtime::Options().sound) return;
    std::unique_ptr<SoundDevice> device = SoundDevice::OpenSpeakers();
    if (!device) Log::Warning("There is no sound device; the game will be silent.");
    mixer.SetDevice(std::move(device));
}

}
