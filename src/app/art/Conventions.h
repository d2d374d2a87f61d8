// The part of the room conventions (assets/art/STYLE.md, "The same way in
// every room") that a program can see: how chevrons and "+" markers are
// used, that a presentation piece which answers taps changes nothing but
// the view on show, and that a piece's values share one typeface. Each probe plays a press in a
// level of its own, freshly set up, so that no probe sees what another did.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frame/LevelDef.h"

namespace lockout {

class Game;

struct ConventionReport {
  // Rules every room keeps today: the check fails on them.
  std::vector<std::string> faults;
  // Rules that some rooms still break while they are mended: told, not failed.
  std::vector<std::string> warnings;
};

// One line a finding, "sceneL_N: child NAME: rule: what is wrong".
ConventionReport checkConventions(Game& game, const LevelDef& def);

// Plays the level's walkthrough up to the press that opens the way out (the
// one that sounds "open"). Where that press leaves the player in the view
// where it was made, that view must now show the exit open (a warning when
// it does not), and a tap on the opening must win, leaving through the rules'
// exit piece, or lead on through the room's way out where the exit lies
// further (a fault when it does neither). Nothing when the walkthrough is
// missing. The game must have no level open.
ConventionReport checkExitOpening(Game& game, const LevelDef& def,
                                  const std::filesystem::path& walkthrough);

// True for a name of the rooms' rules (`it3`, `goto2`, `gotoWin`,
// `clickZone1`, `hitZone`, `LED4`, `bright3`, `dark3`, `pin7`); any other
// named piece is a presentation piece.
bool isRulesName(const std::string& name);

}  // namespace lockout
