/*
 * Binds the fields of sound groups, playlists and banks to their names in content, and lets a bank
 * register its groups with the Mixer when it is created and take them back when it is destroyed.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/audio/Mixer.h"

namespace Engine {

void SoundGroup::Variation::Describe(Type<Variation>& type) {
    type.Field("name", &Variation::name);
    type.Field("clip", &Variation::clip);
}

void SoundGroup::Describe(Type<SoundGroup>& type) {
    type.Items(&SoundGroup::variations);
    type.Field("bus", &SoundGroup::bus);
    type.Field("volume", &SoundGroup::volume);
    type.Field("pitchSpread", &SoundGroup::pitchSpread);
    type.Field("range", &SoundGroup::range);
    type.Field("loop", &SoundGroup::loop);
    type.Field("maxVoices", &SoundGroup::maxVoices);
}

void Playlist::Describe(Type<Playlist>& type) {
    type.Items(&Playlist::clips);
    type.Field("volume", &Playlist::volume);
    type.Field("crossFade", &Playlist::crossFade);
}

void SoundBank::Describe(Type<SoundBank>& type) {
    type.Field("groups", &SoundBank::m_groups);
}

void SoundBank::OnCreate() {
    for (const auto& [name, group] : m_groups) Mixer::Get().AddGroup(name, group);
}

void SoundBank::OnDestroy() {
    // The group goes along with its name, because AddGroup appends without looking for duplicates
    // and several banks may add the same name.
    for (const auto& [name, group] : m_groups) Mixer::Get().RemoveGroup(name, group);
}

}
