#pragma once

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

class PhysicsTest : public EngineTest {
protected:
    /// An object with these fields and components.
    Engine::GameObject& Place(std::string_view body, std::string_view name = "Thing") {
        Engine::GameObject& object = Spawn(fmt::format("return object 'Thing' {{ {} }}", body));
        object.SetName(std::string(name));
        return object;
    }

    /// Its top is at height 0.
    Engine::GameObject& PlaceFloor() {
        return Place("BoxCollider { size = { 200, 2, 200 }, center = { 0, -1, 0 } }", "Floor");
    }

    /// 64 m square with the origin in its middle; `height` is Lua in x and z.
    Engine::GameObject& PlaceTerrain(std::string_view height) {
        return Spawn(fmt::format(R"(
            local heights = {{}}
            for z = -32, 32, 2 do for x = -32, 32, 2 do heights[#heights + 1] = {} end end
            return object "Land" {{ position = {{ -32, 0, -32 }}, Terrain {{ heights = heights }}, TerrainCollider {{}} }})",
                                 height));
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return Engine::Distance(arg, expected) <= tolerance;
}
