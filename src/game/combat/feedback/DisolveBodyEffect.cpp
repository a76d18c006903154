/*
 * Waits, dissolves and then restores the materials; Stop, which disabling also calls, cuts this
 * short at any point.
 */
#include "game/combat/feedback/DisolveBodyEffect.h"

namespace Velmorian {

void DisolveBodyEffect::Describe(Type<DisolveBodyEffect>& type) {
    type.Base<Dissolver>();
    type.Field("disolveDelay", &DisolveBodyEffect::m_disolveDelay);
}

void DisolveBodyEffect::Play() {
    // A repeated Play starts over from the restored materials, with no second routine running.
    Stop();
    StartRoutine(PlayAsync());
}

void DisolveBodyEffect::Stop() {
    if (!std::exchange(m_isDissolving, false)) return;
    StopAllRoutines();
    RestoreMaterials();
}

Routine DisolveBodyEffect::PlayAsync() {
    m_isDissolving = true;
    co_await Seconds(m_disolveDelay);
    co_await DissolveAsync();
    Stop();
}

}
