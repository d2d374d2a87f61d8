/*
 * Expands the build's level list twice, first to declare each `sceneN::level`, then to put its
 * address in a table by number, which both lookups read.
 */
#include "frame/LevelRegistry.h"

#include <map>

// levels.inc is written by the build: one LOCKOUT_LEVEL(N) per src/sceneN/.
#define LOCKOUT_LEVEL(N)     \
  namespace scene##N {       \
  lockout::LevelDef level(); \
  }
#include "levels.inc"
#undef LOCKOUT_LEVEL

namespace lockout {
namespace {

const std::map<int, LevelDef (*)()>& table() {
  static const std::map<int, LevelDef (*)()> levels = {
#define LOCKOUT_LEVEL(N) {N, &scene##N::level},
#include "levels.inc"
#undef LOCKOUT_LEVEL
  };
  return levels;
}

}  // namespace

std::optional<LevelDef> findLevel(int number) {
  auto it = table().find(number);
  if (it == table().end()) return std::nullopt;
  LevelDef def = it->second();
  // The table's key replaces any number the factory set.
  def.number = number;
  return def;
}

std::vector<int> registeredLevels() {
  std::vector<int> out;
  // Map order makes the list ascending.
  for (const auto& [n, fn] : table()) out.push_back(n);
  return out;
}

}  // namespace lockout
