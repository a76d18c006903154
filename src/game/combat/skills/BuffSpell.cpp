/*
 * Ties the life of a cast to that of a timed buff. OnInit prepares the buff and subscribes to its
 * Done event, OnExecute applies it to the caster, and the end of the buff expires the skill. One
 * buff object serves repeated casts, so the subscription is dropped at each end and made anew in
 * OnInit.
 */
#include "game/combat/skills/BuffSpell.h"

#include "game/combat/feedback/CombatVisualEffect.h"
#include "game/core/characters/Character.h"

namespace Velmorian {

void BuffSpell::Describe(Type<BuffSpell>& type) {
    type.Field("duration", &BuffSpell::m_duration);
    type.Field("effectPrefab", &BuffSpell::m_effectPrefab);
    type.Field("effectOffset", &BuffSpell::m_effectOffset);
}

void BuffSpell::OnExecute() {
    PlayAtCaster(m_effect, m_effectOffset);
    m_buff->Reset();
    Caster().AddBuff(m_buff);
}

void BuffSpell::OnAbort() {
    // Dropped before the buff expires, so that Done cannot also expire the skill through
    // HandleBuffDone.
    m_buff->Done.RemoveAll(this);
    m_buff->Expire();
    Expire();
}

void BuffSpell::WithdrawBuff() {
    if (HasCaster()) Caster().RemoveBuff(m_buff);
}

void BuffSpell::CreateHolders() {
    m_effect = MakeEffect(m_effectPrefab);
}

void BuffSpell::OnInit(Skill& skill) {
    // CreateBuff is asked only while no buff is held; later casts reuse the same object.
    if (!m_buff) m_buff = CreateBuff(skill);
    m_buff->Reset();
    m_buff->SetDuration(m_duration);
    m_buff->SetHideInUI(false);
    m_buff->SetCanBeSaved(false);
    // Amount is read here, so LifeAndDeath uses the caster's full health as it is at this cast.
    OnInitBuff(m_buff);
    m_buff->Done.Add(this, &BuffSpell::HandleBuffDone);
}

void BuffSpell::HandleBuffDone() {
    m_buff->Done.RemoveAll(this);
    Expire();
}

void Courage::Describe(Type<Courage>& type) {
    type.Base<BuffSpell>();
    type.Field("attackPowerBonus", &Courage::m_bonus);
}

void Defence::Describe(Type<Defence>& type) {
    type.Base<BuffSpell>();
    type.Field("armorBonus", &Defence::m_bonus);
}

void Brave::Describe(Type<Brave>& type) {
    type.Base<BuffSpell>();
    type.Field("attackPowerBonus", &Brave::m_bonus);
}

void Faith::Describe(Type<Faith>& type) {
    type.Base<BuffSpell>();
    type.Field("spellPowerBonus", &Faith::m_bonus);
}

void Protection::Describe(Type<Protection>& type) {
    type.Base<BuffSpell>();
    type.Field("magicResistanceBonus", &Protection::m_bonus);
}

void LifeAndDeath::Describe(Type<LifeAndDeath>& type) {
    type.Base<BuffSpell>();
    type.Field("lifeRestore", &LifeAndDeath::m_bonus);
}

int LifeAndDeath::Amount() const {
    // The bonus is a percentage: 25 with a full health of 240 gives 60. Dividing as floats
    // matters, since whole numbers would turn 25 / 100 into 0.
    return ToInt(float(m_bonus) / 100.0f * float(Caster().Stats().MaxHealth()));
}

void LifeAndDeath::OnAbort() {
    BuffSpell::OnAbort();
    WithdrawBuff();
}

}
