#include "engine/animation/AnimatorParameters.h"

#include <utility>

#include "engine/object/Time.h"

namespace Engine {

float AnimatorParameters::Get(Name name) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : 0.0f;
}

void AnimatorParameters::Set(Name name, float value) {
    Entry& entry = FindOrAdd(name);
    entry.value = value;
    entry.writtenInFrame = Time::FrameCount();
    entry.usedByLayers = 0;
}

void AnimatorParameters::ForgetOld() {
    std::erase_if(m_entries, [](const Entry& entry) { return entry.writtenInFrame != Time::FrameCount(); });
}

void AnimatorParameters::SetDefault(Name name, float value) {
    if (!Find(name)) FindOrAdd(name).value = value;
}

void AnimatorParameters::SetTrigger(Name name) {
    FindOrAdd(name).isTrigger = true;
    Set(name, 1.0f);
}

bool AnimatorParameters::IsTrigger(Name name) const {
    const Entry* entry = Find(name);
    return entry && entry->isTrigger;
}

float AnimatorParameters::GetForLayer(Name name, int layer) const {
    const Entry* entry = Find(name);
    return entry && !(entry->usedByLayers >> layer & 1u) ? entry->value : 0.0f;
}

void AnimatorParameters::UseTrigger(Name name, int layer) {
    if (!IsTrigger(name)) return;
    FindOrAdd(name).usedByLayers |= 1u << layer;
    m_hasUsedTriggers = true;
}

void AnimatorParameters::ClearUsedTriggers() {
    if (!std::exchange(m_hasUsedTriggers, false)) return;
    for (Entry& entry : m_entries)
        if (std::exchange(entry.usedByLayers, 0)) entry.value = 0.0f;
}

const AnimatorParameters::Entry* AnimatorParameters::Find(Name name) const {
    for (const Entry& entry : m_entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

AnimatorParameters::Entry& AnimatorParameters::FindOrAdd(Name name) {
    for (Entry& entry : m_entries)
        if (entry.name == name) return entry;
    return m_entries.emplace_back(Entry{.name = name});
}

}
