// lockout-play's script reader on any lines, run against the tutorial office:
// each line is carried out or refused with a ScriptError saying why.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/play/Script.h"
#include "frame/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lockout;
  // One game for every input, as parsing the art again each time would be
  // most of the work; each input starts on a fresh level 1.
  static Game* game = new Game();
  while (game->topWindow()) game->removeWindow();
  game->openLevel(1);
  std::ostringstream out;
  ScriptRunner runner(*game, out);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  for (int n = 1; std::getline(in, line) && n <= 64; ++n) {
    try {
      runner.run(line);
    } catch (const ScriptError& e) {
      if (!*e.what()) {
        std::fprintf(stderr, "a script error that says nothing\n");
        std::abort();
      }
    }
  }
  return 0;
}
