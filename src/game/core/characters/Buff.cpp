/*
 * Runs a buff from its start to its end and lists what is saved of it. Progress decides the end:
 * Update derives it from elapsed game time, Expire sets it to 1, and Reset puts both back to 0.
 * The IDs of the skill or item are kept so that the icon can be found again.
 */
#include "game/core/characters/Buff.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Archive.h"
#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillDatabase.h"
#include "game/core/items/ItemDatabase.h"
#include "game/core/time/TimeManager.h"

namespace Velmorian {

Buff::Buff(const Skill& skill)
    : m_cachedPlayerClass(skill.GetPlayerClass()), m_cachedSkillID(skill.ID()), m_icon(skill.ScreenSlotIcon()) {}

Buff::Buff(const Skill& skill, float duration) : Buff(skill) {
    ExpireAfter(duration);
}

Buff::Buff(const UsableItem& item) : m_cachedItemID(item.id), m_icon(item.screenSlotIcon) {}

Buff::Buff(const UsableItem& item, float duration) : Buff(item) {
    ExpireAfter(duration);
}

void Buff::ExpireAfter(float seconds) {
    SetDuration(seconds);
    m_expirationMode = BuffExpirationMode::Duration;
}

void Buff::SetDuration(float seconds) {
    constexpr float SHORTEST = 0.05f;
    m_duration = std::max(seconds, SHORTEST);
}

bool Buff::Update() {
    // A buff in External mode never advances here and ends through Expire. A finished one returns
    // early, so Done is not raised again.
    if (IsDone() || m_expirationMode == BuffExpirationMode::External) return IsDone();
    m_elapsedTime += TimeManager::DeltaTime();
    // After 2.5 s of a 10 s buff this gives 0.25. The lower limit in SetDuration keeps the divisor
    // above zero.
    m_progress = Clamp01(m_elapsedTime / m_duration);
    if (IsDone()) Done(*this);
    // Asked again after the event, because a listener may have called Reset; the buff then goes
    // on.
    return IsDone();
}

void Buff::Expire() {
    if (IsDone()) return;
    // Set before the event, so that a listener that calls Expire again returns at once.
    m_progress = 1.0f;
    Done(*this);
}

void Buff::Reset() {
    m_progress = m_elapsedTime = 0.0f;
}

void Buff::LoadCachedIcon() {
    const Skill* skill = SkillDatabase::GetSkill(m_cachedPlayerClass, m_cachedSkillID);
    const UsableItem* item = ItemDatabase::GetUsable(m_cachedItemID);
    // The skill goes first; with neither found, the icon becomes null.
    m_icon = skill ? skill->ScreenSlotIcon() : item ? item->screenSlotIcon.Get() : nullptr;
}

// The icon is not listed, which is why LoadCachedIcon is needed after loading.
void Buff::Members(Archive& archive) {
    archive.Member("m_cachedPlayerClass", m_cachedPlayerClass);
    archive.Member("m_cachedSkillID", m_cachedSkillID);
    archive.Member("m_cachedItemID", m_cachedItemID);
    archive.Member("m_elapsedTime", m_elapsedTime);
    archive.Member("m_duration", m_duration);
    archive.Member("m_expirationMode", m_expirationMode);
    archive.Member("m_hideInUI", m_hideInUI);
    archive.Member("m_canBeSaved", m_canBeSaved);
    archive.Member("Progress", m_progress);
}

}
