// The one list of the game's levels. Each folder src/sceneN/ defines
// `sceneN::level()`; the build finds the folders, so adding a level touches
// only its own folders.
#pragma once

#include <optional>
#include <vector>

#include "frame/LevelDef.h"

namespace lockout {

// The level's definition, or nothing when no such level is built.
std::optional<LevelDef> findLevel(int number);
std::vector<int> registeredLevels();

}  // namespace lockout
