/*
 * Ties a component to the services that act for it: enabling and idle steps go to Lifecycle,
 * routines and delayed messages to Scheduler, and the rest to the owning object. Messages are
 * found by name in the component's type, and a handler that is a routine is started on the
 * component. The base versions of the optional steps report that nothing overrides them, which
 * takes the component off later rounds.
 */
#include "engine/object/Component.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Scheduler.h"
#include "engine/object/Type.h"

namespace Engine {

namespace {

void ScheduleCall(Component& target, Name message, float delay, float interval) {
    // Looked up now, so that an unknown name is reported where Invoke is called, not after the
    // delay.
    if (target.GetType().FindMessage(message))
        Scheduler::Get().Invoke(target, message, delay, interval);
    else
        Log::Error(&target, "Cannot invoke \"{}\": the class describes no such message", message);
}

}

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::m_enabled);
    type.Message("SetEnabled", &Component::SetEnabled);
}

std::string Component::ToString() const {
    return m_owner ? fmt::format("{} of {}", ClassName(), m_owner->ToString()) : Object::ToString();
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored. Setting the same value again does nothing.
    if (std::exchange(m_enabled, enabled) != enabled && m_created) Lifecycle::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scheduler::Get().Start(*this, std::move(routine), false);
}

RoutineHandle Component::StartLastingRoutine(Routine routine) {
    return Scheduler::Get().Start(*this, std::move(routine), true);
}

void Component::StopAllRoutines() {
    // Nothing is searched for: a routine ends because the count no longer equals the one it
    // started under.
    ++m_routineEpoch;
    ++m_lastingRoutineEpoch;
}

void Component::Invoke(Name message, float delay) {
    ScheduleCall(*this, message, delay, 0.0f);
}

void Component::InvokeRepeating(Name message, float firstDelay, float interval) {
    ScheduleCall(*this, message, firstDelay, interval);
}

void Component::CancelInvoke(Name message) {
    Scheduler::Get().CancelInvoke(*this, message);
}

bool Component::Receive(Name message, const Value& argument) {
    const MessageInfo* handler = GetType().FindMessage(message);
    if (!handler) return false;
    Guarded(this, [&] {
        Routine routine = handler->call(*this, handler->method, argument);
        if (handler->isRoutine) StartRoutine(std::move(routine));
    });
    // True means that a handler exists; a plain handler's returned routine is dropped unstarted.
    return true;
}

void Component::SendMessage(Name message, const Value& argument) const {
    m_owner->SendMessage(message, argument);
}

void Component::WatchPose() {
    // The flag keeps a second call from listing the component twice, and the insertion keeps the
    // watchers sorted by instance id.
    if (!std::exchange(m_watchesPose, true)) {
        std::vector<Component*>& watchers = m_owner->m_poseWatchers;
        watchers.insert(std::ranges::upper_bound(watchers, InstanceId(), {}, &Component::InstanceId), this);
    }
    m_owner->m_poseIsWatched = true;
    // Only a pose that has been read reports its next change.
    m_owner->WorldPose();
}

void Component::OnMoverHit(const MoverHit&) {
    // Reached when no override replaces this body; ForEachMoverHitListener then passes over the
    // component.
    m_ignoresMoverHits = true;
}

void Component::OnFixedUpdate() {
    Lifecycle::Get().MarkIdle(*this, Lifecycle::FixedUpdate);
}

void Component::OnUpdate() {
    Lifecycle::Get().MarkIdle(*this, Lifecycle::Update);
}

void Component::OnLateUpdate() {
    Lifecycle::Get().MarkIdle(*this, Lifecycle::LateUpdate);
}

}
