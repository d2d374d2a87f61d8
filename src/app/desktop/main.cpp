// lockout: the desktop game. Opens a window on the game's menu (or on one
// level), plays until the player leaves, and keeps the player's progress in
// the store. For the tests it can also replay a script of the headless player
// in the window and save what the window shows.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/desktop/Window.h"
#include "app/play/Script.h"
#include "display/FileStore.h"
#include "frame/Game.h"
#include "screens/Shell.h"
#include "screens/UsageLog.h"

namespace {

const char* kUsage =
    "usage: lockout [--level N] [--lang en|zh] [--store DIR] [--mute] [--size WxH]\n"
    "               [--replay SCRIPT [--screenshot OUT.png]]\n";

int usage(const std::string& why) {
  std::cerr << "lockout: " << why << "\n" << kUsage;
  return 2;
}

struct Options {
  int level = 0;     // 0: the menu
  int language = 0;  // 0: as the player last chose
  std::string store, replay, screenshot;
  lockout::desktop::WindowOptions window;
};

bool number(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < 0 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

// Returns the exit status of a usage error, or -1 when the options are good.
int parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "-h" || a == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--mute") {
      o.window.mute = true;
    } else if (!hasValue && (a == "--level" || a == "--lang" || a == "--store" || a == "--size" ||
                             a == "--replay" || a == "--screenshot")) {
      return usage(a + " needs a value");
    } else if (a == "--level") {
      if (!number(argv[++i], o.level) || o.level < 1) return usage("--level needs a level number");
    } else if (a == "--lang") {
      std::string v = argv[++i];
      if (v == "en")
        o.language = 1;
      else if (v == "zh")
        o.language = 2;
      else
        return usage("unknown language \"" + v + "\" (en or zh)");
    } else if (a == "--store") {
      o.store = argv[++i];
    } else if (a == "--size") {
      std::string v = argv[++i];
      auto x = v.find('x');
      if (x == std::string::npos || !number(v.substr(0, x).c_str(), o.window.width) ||
          !number(v.substr(x + 1).c_str(), o.window.height) || o.window.width < 1 ||
          o.window.height < 1)
        return usage("--size needs WIDTHxHEIGHT, for example 960x640");
    } else if (a == "--replay") {
      o.replay = argv[++i];
    } else if (a == "--screenshot") {
      o.screenshot = argv[++i];
    } else {
      return usage("unknown option " + a);
    }
  }
  if (!o.screenshot.empty() && o.replay.empty()) return usage("--screenshot goes with --replay");
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lockout;
  Options o;
  if (int rc = parse(argc, argv, o); rc >= 0) return rc;
  std::ifstream script;
  if (!o.replay.empty()) {
    script.open(o.replay);
    if (!script) return usage("cannot open the script " + o.replay);
  }

  try {
    GameOptions options;
    options.language = o.language == 0 ? 1 : o.language;
    // A replay starts from a fresh store, as the headless player does, and
    // leaves the player's own progress alone.
    std::filesystem::path storeDir =
        o.store.empty() && o.replay.empty() ? defaultStoreDir() : o.store;
    if (!storeDir.empty()) options.store = std::make_unique<FileStoreBackend>(storeDir);
    Game game(std::move(options));
    std::unique_ptr<Shell> shell;
    std::unique_ptr<desktop::Window> window;
    try {
      window = std::make_unique<desktop::Window>(game, o.window);
    } catch (const desktop::NoDisplay& e) {
      std::cerr << "lockout: no display to open a window on (" << e.what()
                << "); play the web build in a browser, or script the game with lockout-play\n";
      return 1;
    }
    if (o.replay.empty()) {
      shell = std::make_unique<Shell>(
          game,
          std::make_unique<LocalUsageLog>(storeDir.empty() ? storeDir : storeDir / "usage.log"));
      shell->start();
      if (o.language != 0) shell->setLanguage(o.language);
      if (o.level != 0) shell->playLevel(o.level);
      window->onSoundKey = [&] { shell->setSound(!game.soundOn); };
      window->onBackKey = [&] { return shell->back(); };
    } else {
      try {
        window->replay(script, o.replay, std::cout);
      } catch (const ScriptError& e) {
        std::cout.flush();
        std::cerr << "lockout: " << e.what() << "\n";
        return 1;
      }
      if (!o.screenshot.empty()) {
        window->screenshot(o.screenshot);
        return 0;
      }
    }
    window->run();
    // Whatever the game has not written yet is written as the player leaves.
    game.mySO.flush();
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "lockout: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
