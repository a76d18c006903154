#pragma once

#include "engine/content/Data.h"
#include "game/Common.h"

namespace Velmorian {

class Driver;
class PlayerController;

/// The scene's hero; fails the script when there is none.
PlayerController& Hero();

/// The fields x, y and z of a point, to which a description of something adds its own.
inline Data::Fields PointFields(Vec3 point) {
    return {{"x", double(point.x)}, {"y", double(point.y)}, {"z", double(point.z)}};
}

// The functions that scripts call, by topic. More are written in Lua, in lua/.

void BindSessionFunctions(Driver& driver);

void BindInputFunctions(Driver& driver);

void BindCombatFunctions(Driver& driver);

void BindAIFunctions(Driver& driver);

void BindWorldFunctions(Driver& driver);

void BindHeroFunctions(Driver& driver);

void BindItemFunctions(Driver& driver);

void BindPictureFunctions(Driver& driver);

void BindObjectFunctions(Driver& driver);

void BindScreenFunctions(Driver& driver);

void BindBelongingsFunctions(Driver& driver);

void BindPoseFunctions(Driver& driver);

void BindCloudFunctions(Driver& driver);

void BindDialogueFunctions(Driver& driver);

void BindPinFunctions(Driver& driver);

void BindCreatureFunctions(Driver& driver);

/// Points the report forms at this machine, where nothing answers.
void BindReportFunctions(Driver& driver);

/// A hash of the simulation: the random generator and every character's place, facing and health.
std::string StateHash();

inline void BindAllFunctions(Driver& driver) {
    BindSessionFunctions(driver);
    BindInputFunctions(driver);
    BindCombatFunctions(driver);
    BindAIFunctions(driver);
    BindWorldFunctions(driver);
    BindHeroFunctions(driver);
    BindItemFunctions(driver);
    BindPictureFunctions(driver);
    BindObjectFunctions(driver);
    BindScreenFunctions(driver);
    BindBelongingsFunctions(driver);
    BindPoseFunctions(driver);
    BindCloudFunctions(driver);
    BindDialogueFunctions(driver);
    BindPinFunctions(driver);
    BindCreatureFunctions(driver);
    BindReportFunctions(driver);
}

}
