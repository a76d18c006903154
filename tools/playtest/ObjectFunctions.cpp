/*
 * Lets scripts find objects by the class of their components, ask where a named object is, and
 * compare two runs by a hash. Each call searches the loaded scenes anew and keeps nothing. The
 * class search follows the type information of the Itanium C++ ABI, so it needs a compiler that
 * uses that ABI.
 */
#include <bit>

#include <cxxabi.h>

#include "Driver.h"
#include "Functions.h"
#include "engine/object/Scenes.h"
#include "game/core/characters/Character.h"
#include "game/core/items/ItemContainer.h"

namespace Velmorian {

namespace {

/// Descriptions do not record their bases, but the compiler's type information does.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    if (Detail::TypeEntry(type).name == className) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOrDerivesFrom(*single->__base_type, className);
    // A class with several or virtual bases has this kind of record; one without bases has
    // neither, and ends the search with false. The plus turns the array, declared with one
    // element, into a pointer, so that the span can take the real count.
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return multiple &&
           std::ranges::any_of(std::span(+multiple->__base_info, multiple->__base_count),
                               [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

Data ListObjects(std::string_view className) {
    Data::List objects;
    const GameObject* last = nullptr;
    for (const Component* component : Scenes::FindAll<Component>()) {
        const GameObject& object = component->Owner();
        // An object with several matching components is listed once, provided that FindAll gives
        // its components one after another.
        if (&object == last || !IsOrDerivesFrom(typeid(*component), className)) continue;
        last = &object;
        Data::Fields fields = PointFields(object.Position());
        fields.emplace_back("name", object.GetName());
        if (const auto* character = object.GetComponent<Character>())
            fields.emplace_back("health", character->Health());
        if (const auto* container = object.GetComponent<ItemContainer>())
            fields.emplace_back("empty", container->IsEmpty());
        objects.push_back(Data::FromFields(std::move(fields)));
    }
    return Data::FromList(std::move(objects));
}

}

std::string StateHash() {
    std::uint64_t hash = Random::State();
    // A step in the manner of FNV-1a, but over 32 bits at a time. The multiplication makes order
    // matter, so the same characters visited in another order give another hash.
    const auto add = [&hash](std::uint32_t bits) { hash = (hash ^ bits) * 0x100000001b3; };
    for (const Character* character : Scenes::FindAll<Character>()) {
        const Vec3 place = character->Owner().Position();
        const Quat turn = character->Owner().Rotation();
        // The exact bits are hashed, without rounding, so the slightest drift between two runs
        // shows.
        for (const float value : {place.x, place.y, place.z, turn.x, turn.y, turn.z, turn.w})
            add(std::bit_cast<std::uint32_t>(value));
        add(std::uint32_t(character->Health()));
    }
    return fmt::format("{:016x}", hash);
}

void BindObjectFunctions(Driver& driver) {
    driver.Bind("objects", [](const Data& arguments) { return ListObjects(arguments[0].Text()); });
    driver.Bind("state_hash", [](const Data&) { return StateHash(); });
    driver.Bind("place_of", [](const Data& arguments) {
        GameObject* object = Scenes::FindObject(arguments[0].Text());
        // A second argument narrows the search to a descendant of the object found first.
        if (object && arguments.Items().size() > 1) object = object->FindDescendant(arguments[1].Text());
        if (!object) throw std::runtime_error("there is no object " + arguments[0].Text());
        return Data::FromFields(PointFields(object->Position()));
    });
}

}
