/*
 * Registers the fields of the input settings under the names that the data uses, from the
 * configurations down to single bindings. Renaming a string here breaks data that still has the
 * old one.
 */
#include "engine/input/InputSettings.h"

namespace Engine {

void ButtonBinding::Describe(Type<ButtonBinding>& type) {
    // The keys are registered as the binding's items, without a field name, unlike whileTyping.
    type.Items(&ButtonBinding::keys);
    type.Field("whileTyping", &ButtonBinding::whileTyping);
}

void AxisBinding::Describe(Type<AxisBinding>& type) {
    type.Field("negative", &AxisBinding::negative);
    type.Field("positive", &AxisBinding::positive);
    type.Field("rise", &AxisBinding::rise);
    type.Field("fall", &AxisBinding::fall);
    type.Field("mouse", &AxisBinding::mouse);
    type.Field("scale", &AxisBinding::scale);
}

void InputConfiguration::Describe(Type<InputConfiguration>& type) {
    type.Field("buttons", &InputConfiguration::buttons);
    type.Field("axes", &InputConfiguration::axes);
}

void InputSettings::Describe(Type<InputSettings>& type) {
    type.Field("configurations", &InputSettings::configurations);
    type.Field("initial", &InputSettings::initial);
}

}
