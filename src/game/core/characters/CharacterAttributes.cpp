/*
 * Connects each attribute identifier to the integer that stores it, so that Get and Set in the
 * header share one lookup instead of a switch.
 */
#include "game/core/characters/CharacterAttributes.h"

#include <array>

namespace Velmorian {

void CharacterAttributes::Describe(Type<CharacterAttributes>& type) {
    type.Field("strength", &CharacterAttributes::m_strength);
    type.Field("magic", &CharacterAttributes::m_magic);
    type.Field("dexterity", &CharacterAttributes::m_dexterity);
    type.Field("defence", &CharacterAttributes::m_defence);
    type.Field("vitality", &CharacterAttributes::m_vitality);
    type.Field("recovery", &CharacterAttributes::m_recovery);
}

int CharacterAttributes::*CharacterAttributes::Member(CharacterAttributeID id) {
    using Self = CharacterAttributes;
    // An identifier's numeric value is its position here, so the order must be that of
    // CharacterAttributeID; at() throws for a value beyond the last entry.
    static constexpr std::array MEMBERS{&Self::m_strength, &Self::m_magic,    &Self::m_dexterity,
                                        &Self::m_defence,  &Self::m_vitality, &Self::m_recovery};
    return MEMBERS.at(size_t(id));
}

}
