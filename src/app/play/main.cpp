// lockout-play: the headless player. Runs a script of presses against the
// real game and prints what happens, one event a line.
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/play/CommandLine.h"
#include "app/play/Script.h"
#include "app/play/ShellSession.h"
#include "display/FileStore.h"
#include "frame/Game.h"
#include "frame/StageSvg.h"
#ifdef LOCKOUT_HAVE_RSVG
#include "app/render/Raster.h"
#endif

namespace {

int usage(const std::string& why) {
  std::cerr << "lockout-play: " << why << "\n"
            << "usage: lockout-play [--shell] [--lang en|zh] [--store DIR] [--echo] [--taps] "
               "[--png FILE] [SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lockout;
  int language = 1;
  std::string storeDir, png, script;
  bool echo = false, taps = false, haveScript = false, wholeGame = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* flag) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)flag;
      return argv[++i];
    };
    if (a == "--lang") {
      const char* v = value("--lang");
      if (!v) return usage("--lang needs en or zh");
      if (std::string(v) == "en") language = 1;
      else if (std::string(v) == "zh") language = 2;
      else return usage(std::string("unknown language \"") + v + "\" (en or zh)");
    } else if (a == "--store") {
      const char* v = value("--store");
      if (!v) return usage("--store needs a folder");
      storeDir = v;
    } else if (a == "--png") {
      const char* v = value("--png");
      if (!v) return usage("--png needs a file name");
      png = v;
    } else if (a == "--shell") {
      wholeGame = true;  // the game from its menu, as a player meets it
    } else if (a == "--echo") {
      echo = true;
    } else if (a == "--taps") {
      taps = true;  // "nothing happens" after a press on a piece that changed nothing
    } else if (a == "-h" || a == "--help") {
      usage("plays a script of commands and prints the trace");
      return 0;
    } else if (a.size() > 1 && a[0] == '-') {
      return usage("unknown option " + a);
    } else if (haveScript) {
      return usage("only one script can be played");
    } else {
      script = a;
      haveScript = true;
    }
  }

  std::ifstream file;
  std::istream* in = &std::cin;
  std::string name = "<stdin>";
  if (haveScript && script != "-") {
    std::string why;
    if (!openScript(script, file, why)) return usage(why);
    in = &file;
    name = script;
  }

  auto picture = [&png](Game& game) {
    if (png.empty()) return;
#ifdef LOCKOUT_HAVE_RSVG
    writePng(stageSvg(game, true), png);
#else
    (void)game;
    std::cerr << "lockout-play: --png is left out of this build (librsvg was not found)\n";
#endif
  };

  try {
    if (wholeGame) {
      ShellSession session({language, storeDir, echo, taps}, std::cout);
      session.runAll(*in, name);
      if (session.game()) {
        picture(*session.game());
      } else if (!png.empty()) {
        std::cerr << "lockout-play: the game was left at the end of the script: nothing to draw\n";
        return 1;
      }
      return 0;
    }
    GameOptions options;
    options.language = language;
    if (!storeDir.empty()) options.store = std::make_unique<FileStoreBackend>(storeDir);
    Game game(std::move(options));
    // As the game's window does, so that its still shows the same ripple.
    game.answersTaps = true;
    ScriptRunner runner(game, std::cout, echo, taps);
    runner.runAll(*in, name);
    picture(game);
  } catch (const std::exception& e) {
    // A command that cannot be carried out, bad art or texts: one line, after the trace so far.
    std::cout.flush();
    std::cerr << "lockout-play: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
