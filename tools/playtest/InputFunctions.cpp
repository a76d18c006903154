/*
 * Feeds a script's key presses, mouse movements, text and touches to the engine's devices, and
 * reports which input configuration is active. Only type_text runs a frame by itself; after the
 * others the script decides when time passes. Keys and fingers stay down until the script lifts
 * them.
 */
#include <map>

#include "Driver.h"
#include "Functions.h"
#include "engine/input/Input.h"
#include "engine/object/Scenes.h"
#include "game/player/touch/MobileInputAdapter.h"

namespace Velmorian {

namespace {

// Looks the binding up at each call, so hold and release follow the present bindings, whereas
// key_down and key_up take the key itself. An unbound action throws, so a misspelt name does not
// pass silently.
Name KeyOfAction(const Data& arguments) {
    const Name key = Input::KeyOf(arguments[0].Text());
    if (key.IsEmpty()) throw std::runtime_error("no key is bound to " + arguments[0].Text());
    return key;
}

void BindFingers(Driver& driver) {
    using enum PointerEvent::Kind;
    // The last place of each finger, shared by the three functions, lets touch_up do with the
    // finger's number: down at (100, 200), a move to (150, 200), then up lifts it at (150, 200).
    const auto positions = std::make_shared<std::map<int, Vec2>>();
    for (const auto& [name, kind] : {std::pair("touch_down", Down), {"touch_move", Move}, {"touch_up", Up}}) {
        driver.BindAction(name, [positions, kind = kind](const Data& arguments) {
            Vec2& position = (*positions)[arguments[0].Int()];
            if (kind != Up) position = {arguments[1].Float(), arguments[2].Float()};
            Devices::Finger(arguments[0].Int(), kind, position);
        });
    }
}

}

void BindInputFunctions(Driver& driver) {
    driver.BindAction("key_down", [](const Data& arguments) { Devices::Key(arguments[0].Text(), true); });
    driver.BindAction("key_up", [](const Data& arguments) { Devices::Key(arguments[0].Text(), false); });
    driver.BindAction("hold", [](const Data& arguments) { Devices::Key(KeyOfAction(arguments), true); });
    driver.BindAction("release", [](const Data& arguments) { Devices::Key(KeyOfAction(arguments), false); });
    driver.BindAction("mouse_wheel", [](const Data& arguments) { Devices::MouseWheel(arguments[0].Float()); });
    driver.BindAction("mouse_move", [](const Data& arguments) {
        Devices::MouseMoveBy({arguments[0].Float(), arguments[1].Float()});
    });
    driver.BindAction("mouse_to", [](const Data& arguments) {
        Devices::MouseMoveTo({arguments[0].Float(), arguments[1].Float()});
    });
    driver.BindAction("type_text", [&driver](const Data& arguments) {
        Devices::Text(arguments[0].Text());
        // The text gets a frame of its own, so that it is handled before the script's next input.
        driver.RunFrames();
    });
    BindFingers(driver);
    // The configuration that the game reads, and whether a touch adapter is at work to feed it.
    driver.Bind("input", [](const Data&) {
        const auto adapters = Scenes::FindAll<MobileInputAdapter>();
        // One enabled adapter is enough; one that is present but disabled does not count.
        const bool isAdapting = std::ranges::any_of(adapters, &MobileInputAdapter::IsActiveAndEnabled);
        return Data::FromFields(
            {{"configuration", std::string(Input::Configuration().Text())}, {"adapter", isAdapting}});
    });
}

}
