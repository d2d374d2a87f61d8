// lockout-art: the artists' tool.
//   lockout-art check [LEVEL...]       every level's art against what its code needs
//   lockout-art render SCENE [--script FILE] [--lang en|zh] [--vision V] -o OUT.png
//   lockout-art sheet [--scene SCENE] [--lang en|zh] [--vision V] SCRIPT -o OUT.png
// SCENE is sceneL_N (or L_N): level L, scene index N-1. V is deuteranopia,
// protanopia or grey: the picture as a player with that colour vision sees it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "app/art/Check.h"
#include "app/art/Conventions.h"
#include "app/art/Picture.h"
#include "app/art/Sheet.h"
#include "app/art/Vision.h"
#include "app/play/CommandLine.h"
#include "app/play/Script.h"
#include "app/play/ShellSession.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/StageSvg.h"
#include "screens/NotebookWindow.h"
#include "screens/RateBox.h"
#include "screens/Shell.h"

namespace {

int usage(const std::string& why) {
  std::cerr
      << "lockout-art: " << why << "\n"
      << "usage: lockout-art check [LEVEL...]\n"
      << "       lockout-art render SCENE|WINDOW [--script FILE] [--lang en|zh] [--svg]\n"
      << "                          [--vision deuteranopia|protanopia|grey] -o OUT.png\n"
      << "       lockout-art sheet [--scene SCENE] [--lang en|zh]\n"
      << "                         [--vision deuteranopia|protanopia|grey] SCRIPT -o OUT.png\n";
  return 2;
}

constexpr const char* kNoPictures =
    "lockout-art: this build has no librsvg; use --svg to write the SVG instead\n";

// Reads --vision's value into `vision`; false (after saying why) for a name it does not know.
// Reads --lang's value into `language`; false (after saying why) for a code it does not know.
bool readLanguage(const std::string& code, int& language) {
  if (code != "en" && code != "zh") {
    std::cerr << "lockout-art: unknown language \"" << code << "\" (en or zh)\n";
    return false;
  }
  language = code == "zh" ? 2 : 1;
  return true;
}

// Opens the script to play; false (after saying why) for a folder or a file it cannot read.
bool readScript(const std::string& path, std::ifstream& in) {
  std::string why;
  if (lockout::openScript(path, in, why)) return true;
  usage(why);
  return false;
}

bool readVision(const std::string& name, lockout::Vision& vision) {
  auto v = lockout::visionNamed(name);
  if (!v) {
    std::cerr << "lockout-art: unknown vision \"" << name
              << "\" (deuteranopia, protanopia or grey)\n";
    return false;
  }
  vision = *v;
  return true;
}

#ifndef LOCKOUT_WALKTHROUGHS
#define LOCKOUT_WALKTHROUGHS "tests/levels"
#endif

// The walkthrough that plays level `n` to its win.
std::filesystem::path walkthrough(int n) {
  return std::filesystem::path(LOCKOUT_WALKTHROUGHS) / ("level" + std::to_string(n) + ".play");
}

int check(int argc, char** argv) {
  using namespace lockout;
  std::vector<int> levels;
  for (int i = 2; i < argc; ++i) {
    auto n = lockout::wholeNumber(argv[i], 1, lockout::Shell::kLastLevel);
    if (!n || !findLevel(static_cast<int>(*n)))
      return usage(std::string("no level \"") + argv[i] + "\" is built");
    levels.push_back(static_cast<int>(*n));
  }
  if (levels.empty()) levels = registeredLevels();
  Game game;
  int faults = 0, warnings = 0;
  for (int n : levels) {
    for (const auto& f : checkLevel(game, n)) {
      std::cout << f << "\n";
      ++faults;
    }
    auto def = findLevel(n);
    def->lenient = true;
    const ConventionReport conventions = checkConventions(game, *def);
    for (const auto& f : conventions.faults) {
      std::cout << f << "\n";
      ++faults;
    }
    auto warned = conventions.warnings;
    const ConventionReport exit = checkExitOpening(game, *def, walkthrough(n));
    for (const auto& f : exit.faults) {
      std::cout << f << "\n";
      ++faults;
    }
    for (const auto& w : exit.warnings) warned.push_back(w);
    for (const auto& w : warned) {
      std::cout << "warning: " << w << "\n";
      ++warnings;
    }
  }
  if (warnings)
    std::cerr << "lockout-art: " << warnings
              << " warning(s): rooms that do not follow a convention of STYLE.md yet\n";
  if (faults) {
    std::cerr << "lockout-art: " << faults << " fault(s)\n";
    return 1;
  }
  std::cerr << "lockout-art: the art of " << levels.size() << " level(s) is sound\n";
  return 0;
}

int writePicture(lockout::Game& game, bool svg, lockout::Vision vision, const std::string& out) {
  std::string picture = lockout::stageSvg(game);
  if (svg) {
    std::ofstream file(out);
    file << picture;
    if (!file) {
      std::cerr << "lockout-art: " << out << ": cannot write the picture\n";
      return 1;
    }
    return 0;
  }
#ifdef LOCKOUT_HAVE_RSVG
  lockout::writeStagePng(picture, out, vision);
  return 0;
#else
  (void)vision;
  std::cerr << kNoPictures;
  return 1;
#endif
}

// A window of the shell, as the player meets it: the script (if any) is
// played with the shell in charge, so `level N` then a walkthrough ends on
// the win screen.
int renderWindow(const std::string& name, const std::string& script, int language, bool svg,
                 lockout::Vision vision, const std::string& out) {
  using namespace lockout;
  try {
    GameOptions options;
    options.language = language;
    Game game(std::move(options));
    Shell shell(game);
    shell.start();
    if (language == 2) shell.setLanguage(2);
    if (!script.empty()) {
      std::ifstream in;
      if (!readScript(script, in)) return 2;
      std::ostringstream trace;
      ScriptRunner runner(game, trace);
      runner.openLevel = [&shell](int n) { shell.playLevel(n); };
      runner.tapsLift = true;  // the shell's windows answer the lift of a tap
      // The windows' buttons and the overlay's controls are pressed by name too.
      runner.command = [&](const std::vector<std::string>& w) {
        if (w.size() != 2 || w[0] != "press") return false;
        Clip* part = shellPart(game, w[1]);
        if (part) runner.pressAt(part->hitArea().centre());
        return part != nullptr;
      };
      runner.runAll(in, script);
      // A script that wins ends on the win screen, which comes a beat later.
      game.clock().advance(Shell::kWinBeatMs);
    }
    Clip* top = game.topWindow();
    if (name == "levels" && (!top || top->name() != "levels")) shell.openLevels();
    if (name == "settings") shell.openSettings();
    if (name == "hints") {
      if (!game.level()) shell.playLevel(1);
      shell.openHints();
    }
    if (name == "ratebox") game.openWindow(std::make_shared<RateBox>(game));
    if (name == "notebook" && (!top || !dynamic_cast<NotebookWindow*>(top))) {
      if (!game.level()) shell.playLevel(1);
      shell.openNotebook();
    }
    return writePicture(game, svg, vision, out);
  } catch (const std::exception& e) {
    std::cerr << "lockout-art: " << e.what() << "\n";
    return 1;
  }
}

int render(int argc, char** argv) {
  using namespace lockout;
  std::string scene, script, out;
  int language = 1;
  bool svg = false;
  Vision vision = Vision::Normal;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--script" || a == "-o" || a == "--lang" || a == "--vision") && i + 1 >= argc)
      return usage(a + " needs a value");
    if (a == "--script")
      script = argv[++i];
    else if (a == "--vision") {
      if (!readVision(argv[++i], vision)) return 2;
    } else if (a == "-o")
      out = argv[++i];
    else if (a == "--lang") {
      if (!readLanguage(argv[++i], language)) return 2;
    } else if (a == "--svg")
      svg = true;
    else if (scene.empty())
      scene = a;
    else
      return usage("unexpected " + a);
  }
  if (out.empty()) return usage("name the picture with -o OUT.png");
  if (svg && vision != Vision::Normal)
    return usage("--vision changes pixels; it cannot go with --svg");
  static const std::set<std::string> windows = {"menu", "levels",  "settings", "hints",
                                                "win",  "ratebox", "notebook"};
  if (windows.count(scene)) return renderWindow(scene, script, language, svg, vision, out);
  FollowedScene named;
  try {
    named = parseSceneName(scene);
  } catch (const std::invalid_argument& e) {
    return usage(std::string(e.what()) +
                 ", or a window (menu, levels, settings, hints, win, ratebox, notebook)");
  }
  int levelNumber = named.level, index = named.index;
  try {
    GameOptions options;
    options.language = language;
    Game game(std::move(options));
    if (!script.empty()) {
      std::ifstream in;
      if (!readScript(script, in)) return 2;
      std::ostringstream trace;
      ScriptRunner runner(game, trace);
      runner.runAll(in, script);
    }
    Level* level = game.level();
    if (!level || level->number() != levelNumber) level = &game.openLevel(levelNumber);
    if (level->currentIndex() != index) {
      if (index < 0 || index >= level->sceneCount())
        return usage("level " + std::to_string(levelNumber) + " has no " + scene);
      level->showScene(index);
    }
    return writePicture(game, svg, vision, out);
  } catch (const std::exception& e) {
    std::cerr << "lockout-art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// The contact sheet of a script: after each step the scene on show beside
// the hub, or with --scene that scene after each step that changed it.
int sheet(int argc, char** argv) {
  using namespace lockout;
  std::string script, out;
  FollowedScene follow;
  int language = 1;
  Vision vision = Vision::Normal;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--scene" || a == "-o" || a == "--lang" || a == "--vision") && i + 1 >= argc)
      return usage(a + " needs a value");
    if (a == "-o")
      out = argv[++i];
    else if (a == "--lang") {
      if (!readLanguage(argv[++i], language)) return 2;
    } else if (a == "--vision") {
      if (!readVision(argv[++i], vision)) return 2;
    } else if (a == "--scene") {
      try {
        follow = parseSceneName(argv[++i]);
      } catch (const std::invalid_argument& e) {
        return usage(e.what());
      }
    } else if (script.empty() && a.rfind("-", 0) != 0)
      script = a;
    else
      return usage("unexpected " + a);
  }
  if (script.empty()) return usage("name the script to draw, for example tests/levels/level3.play");
  if (out.empty()) return usage("name the picture with -o OUT.png");
  std::ifstream in;
  if (!readScript(script, in)) return 2;
  try {
    GameOptions options;
    options.language = language;
    Game game(std::move(options));
    auto cells = sheetCells(game, in, script, follow);
#ifdef LOCKOUT_HAVE_RSVG
    writeSheetPng(cells, out, vision);
    std::cerr << "lockout-art: " << out << ": " << cells.size() << " cell(s)\n";
    return 0;
#else
    std::cerr << "lockout-art: this build has no librsvg to draw the sheet\n";
    return 1;
#endif
  } catch (const std::exception& e) {
    std::cerr << "lockout-art: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

// Fontconfig (through librsvg's text) keeps its caches until the process
// ends; the leak checker of the test build is told so, lest every picture
// drawn end with a failure.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

int main(int argc, char** argv) {
  if (argc < 2) return usage("say check, render or sheet");
  std::string cmd = argv[1];
  if (cmd == "check") return check(argc, argv);
  if (cmd == "render") return render(argc, argv);
  if (cmd == "sheet") return sheet(argc, argv);
  return usage("unknown command " + cmd);
}
