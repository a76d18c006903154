#include "engine/Services.h"
#include "engine/audio/Mixer.h"

namespace Engine {

void InstallAudio(Runtime& runtime) {
    RegisterClasses<AudioClip, SoundGroup, Playlist, SoundBank, AudioListener, AudioSource>();
    Mixer& mixer = runtime.Install<Mixer>();
    runtime.On(Phase::Late, [&mixer] { mixer.Update(); });

    if (!Runtime::Options().sound) return;
    std::unique_ptr<SoundDevice> device = SoundDevice::OpenSpeakers();
    if (!device) Log::Warning("There is no sound device; the game will be silent.");
    mixer.SetDevice(std::move(device));
}

}
