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
#include "app/play/CommandLine.h"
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

// A side longer than this is no window a screen shows (nor a texture it can hold).
constexpr int kLongestSide = 8192;

bool number(const std::string& text, int least, int most, int& out) {
  auto v = lockout::wholeNumber(text, least, most);
  if (v) out = static_cast<int>(*v);
  return v.has_value();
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
      if (!number(argv[++i], 1, lockout::Shell::kLastLevel, o.level))
        return usage("--level needs a level number from 1 to " +
                     std::to_string(lockout::Shell::kLastLevel));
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
      if (x == std::string::npos || !number(v.substr(0, x), 1, kLongestSide, o.window.width) ||
          !number(v.substr(x + 1), 1, kLongestSide, o.window.height))
        return usage("--size needs WIDTHxHEIGHT of 1 to " + std::to_string(kLongestSide) +
                     " each, for example 960x640, not " + v);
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
    std::string why;
    if (!openScript(o.replay, script, why)) return usage(why);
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
