/*
 * Turns lines of text into calls on the game and prints the answers. A line is split into words,
 * offered first to the session's `command` hook, then matched against the commands here; presses
 * by name end up as presses at a point, the same route a tap by coordinates takes. Failures
 * surface as ScriptError, to which runLines adds the script's name and line number. Events arrive
 * separately, through a listener held from the runner's construction to its destruction, so the
 * game must outlive the runner.
 */
#include "app/play/Script.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "app/play/CommandLine.h"
#include "display/ArtError.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/Scene.h"
#include "screens/RateBox.h"

namespace lockout {

namespace {

// The most presses one `press NAME until ...` makes before it gives up, so that a piece that never
// gets there cannot loop for ever.
constexpr int kUntilLimit = 100;

// Splits on runs of whitespace and knows no quotes, so a name with a space in it cannot be written
// in a script. No word is ever empty.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number that fits an int; `what` names the value in the error, as in:
// bad time "5x".
int number(const std::string& w, const char* what) {
  int v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size())
    throw ScriptError(std::string("bad ") + what + " \"" + w + "\"");
  return v;
}

// Hides floating-point noise: 90.0000000001 prints as 90, while 12.5 stays 12.5.
std::string degrees(double r) {
  long whole = std::lround(r);
  if (std::fabs(r - static_cast<double>(whole)) < 1e-9) return std::to_string(whole);
  std::ostringstream s;
  s << r;
  return s.str();
}

// `n` counts the command word too, so "level N" is 2.
void usage(const std::vector<std::string>& w, size_t n, const char* form) {
  if (w.size() != n) throw ScriptError(std::string("usage: ") + form);
}

}  // namespace

// For example "state door shown frame 2 rotation 90 presses yes".
std::string stateLine(const std::string& name, const Clip& piece) {
  return "state " + name + " " + (piece.visible() ? "shown" : "hidden") + " frame " +
         std::to_string(piece.frame()) + " rotation " + degrees(piece.rotation()) + " presses " +
         (piece.takesPresses() ? "yes" : "no");
}

ScriptRunner::ScriptRunner(Game& game, std::ostream& out, bool echo, bool taps)
    : game_(game), out_(out), echo_(echo) {
  // The listener holds `this`, so it has to be removed before the runner is gone; the destructor
  // does that with the number kept here.
  listener_ = game_.listen([this, taps](const Event& e) {
    // A room the shell plays again to resume it is told once it is back.
    if (game_.replaying) return;
    if (e.kind != Event::Kind::NothingHappens || taps) out_ << traceLine(e) << "\n";
  });
}

ScriptRunner::~ScriptRunner() { game_.unlisten(listener_); }

void runLines(std::istream& in, const std::string& name,
              const std::function<void(const std::string&)>& run) {
  std::string line;
  // Blank lines and comments count too, so the number matches the one an editor shows.
  for (int n = 1; std::getline(in, line); ++n) {
    // getline leaves the \r of a Windows line ending in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      run(line);
    } catch (const std::exception& e) {
      // Whatever stops a line (a command, bad art, bad texts) is told on one line with its place.
      // The line's own words may hold any byte: shown escaped.
      throw ScriptError(printable(name + ":" + std::to_string(n) + ": " + e.what()));
    }
  }
}

void ScriptRunner::runAll(std::istream& in, const std::string& name) {
  runLines(in, name, [this](const std::string& line) { run(line); });
}

// A level must be open: the pointer is used unchecked, so callers make sure of it first. The name
// is looked up in the scene on show now.
void ScriptRunner::pressNamed(const std::string& name) {
  Level* level = game_.level();
  Clip* piece = level->current().child(name);
  if (!piece)
    throw ScriptError("no child \"" + name + "\" in " + level->current().name());
  pressAt(piece->hitArea().centre());
}

void ScriptRunner::pressAt(Point at) {
  game_.press(at);
  if (tapsLift) game_.release(at);
}

void ScriptRunner::run(const std::string& raw) {
  auto w = words(raw);
  // Skipped before the echo and the text check, so a comment may hold any bytes.
  if (w.empty() || w[0][0] == '#') return;
  if (echo_) out_ << "$ " << printable(raw) << "\n";
  // No command holds a control byte or broken UTF-8; the line is shown as it is.
  if (!isText(raw))
    throw ScriptError("a line of bytes that are not text: \"" + printable(raw) + "\"");
  const std::string& cmd = w[0];
  // Gives the open level or stops the command. Some commands call it for that check alone and drop
  // the result.
  auto level = [this]() -> Level& {
    Level* l = game_.level();
    if (!l) throw ScriptError("no level is open");
    return *l;
  };
  try {
    // The hook comes first so that a session can take over a command named below, such as `tap`,
    // or return false to leave it to this chain.
    if (command && command(w)) {
      // carried out by the session
    } else if (cmd == "level") {
      usage(w, 2, "level N");
      int n = number(w[1], "level number");
      if (n < 1 || n > 15) throw ScriptError("level " + w[1] + " is out of range (1 to 15)");
      if (!findLevel(n)) throw ScriptError("level " + w[1] + " is not built yet");
      // Number and registry are checked before either way of opening, so the hook gets only levels
      // that exist.
      if (openLevel) openLevel(n);
      else game_.openLevel(n);
    } else if (cmd == "press") {
      if (w.size() == 2) {
        level();
        pressNamed(w[1]);
      } else if (w.size() == 5 && w[2] == "until" && (w[3] == "frame" || w[3] == "rotation")) {
        Level& l = level();
        // The piece is looked up again before each press, in the scene where
        // the command began: a press that solves a puzzle may show another
        // scene, and the piece it reached its frame in is the one that counts.
        Scene& scene = l.current();
        // The target is parsed on each check, the first of them before any press, so a bad number
        // fails with the game untouched. "last" stands for the piece's frame count.
        auto reached = [&]() {
          Clip* piece = scene.child(w[1]);
          if (!piece) throw ScriptError("no child \"" + w[1] + "\" in " + scene.name());
          if (w[3] == "frame")
            return piece->frame() == (w[4] == "last" ? piece->frameCount() : number(w[4], "frame"));
          int r = number(w[4], "rotation");
          if (r != -90 && r != 0 && r != 90 && r != 180)
            throw ScriptError("a rotation is -90, 0, 90 or 180, not " + w[4]);
          // Rounded, so a rotation of 89.9999 counts as 90.
          return std::lround(piece->rotation()) == r;
        };
        int presses = 0;
        // A piece already at its target gets no press. This test also comes before the scene check
        // below, so a press that both reaches the target and changes the scene is a success.
        while (!reached()) {
          if (&l.current() != &scene)
            throw ScriptError(w[1] + " had not reached " + w[3] + " " + w[4] + " when the scene changed to " +
                              l.current().name());
          // The count is compared before it grows: 0 to 99 let a press through, and after the
          // hundredth press the target is tested once more before this throws.
          if (presses++ == kUntilLimit)
            throw ScriptError(w[1] + " did not reach " + w[3] + " " + w[4] + " in " +
                              std::to_string(kUntilLimit) + " presses");
          // pressNamed searches the current scene, which the check above has shown to be the one
          // the command began in.
          pressNamed(w[1]);
        }
      } else {
        throw ScriptError("usage: press NAME [until frame F|last | until rotation R]");
      }
    } else if (cmd == "tap") {
      usage(w, 3, "tap X Y");
      level();
      pressAt({static_cast<double>(number(w[1], "x")), static_cast<double>(number(w[2], "y"))});
    } else if (cmd == "back") {
      usage(w, 1, "back");
      // The control belongs to the level's overlay, not to a scene. When it is missing or hidden
      // the command does nothing and is no error.
      Clip* back = level().ui.child("back");
      if (back && back->visible()) pressAt(back->hitArea().centre());
    } else if (cmd == "select") {
      usage(w, 2, "select ID");
      int id = number(w[1], "item id");
      if (!level().select(id)) throw ScriptError("item " + w[1] + " is not held");
    } else if (cmd == "deselect") {
      usage(w, 1, "deselect");
      level().deselect();
    } else if (cmd == "combine") {
      usage(w, 3, "combine A B");
      int a = number(w[1], "item id"), b = number(w[2], "item id");
      if (!level().combine(a, b)) throw ScriptError("items " + w[1] + " and " + w[2] + " are not both held");
    } else if (cmd == "next") {
      usage(w, 1, "next");
      if (!level().ui.bubbleOnShow()) throw ScriptError("no bubble is on show");
      level().finishBubble();
    } else if (cmd == "wait") {
      usage(w, 2, "wait MS");
      int ms = number(w[1], "time");
      if (ms < 0) throw ScriptError("cannot wait a negative time");
      // Time passes for the game by moving its own clock; the script does not really wait.
      game_.clock().advance(ms);
    } else if (cmd == "state") {
      if (w.size() != 2 && w.size() != 3) throw ScriptError("usage: state [S] NAME");
      Level& l = level();
      // With three words the scene is given by index, counted from 0 and checked before it is
      // used, so a piece can be inspected in a scene other than the current one.
      Scene& scene = w.size() == 2 ? l.current() : l.returnScene([&] {
        int s = number(w[1], "scene index");
        if (s < 0 || s >= l.sceneCount()) throw ScriptError("no scene index " + w[1]);
        return s;
      }());
      // The name is the last word in both forms.
      const std::string& name = w.back();
      Clip* piece = scene.child(name);
      if (!piece) throw ScriptError("no child \"" + name + "\" in " + scene.name());
      out_ << stateLine(name, *piece) << "\n";
    } else if (cmd == "inventory") {
      usage(w, 1, "inventory");
      out_ << "inventory";
      for (int item : level().inventory()) out_ << " " << item;
      out_ << "\n";
    } else if (cmd == "get") {
      usage(w, 2, "get KEY");
      const std::string& key = w[1];
      if (key == "tipsNum") out_ << "tipsNum " << game_.tipsNum << "\n";
      else if (key == "rated") out_ << "rated " << (game_.rated ? "true" : "false") << "\n";
      else if (key == "language") out_ << "language " << game_.language << "\n";
      else if (key == "currentWindow") out_ << "currentWindow " << game_.currentWindow << "\n";
      else throw ScriptError("unknown key \"" + key + "\" (tipsNum, rated, language, currentWindow)");
    } else if (cmd == "rate") {
      usage(w, 1, "rate");
      game_.openWindow(std::make_shared<RateBox>(game_));
    } else if (cmd == "click") {
      usage(w, 2, "click NAME");
      Clip* top = game_.topWindow();
      // Buttons are looked up in the window on top, so the prompt must be there, not merely open
      // beneath another window.
      if (!top || top->name() != "ratebox") throw ScriptError("the rating prompt is not open");
      Clip* button = top->child(w[1]);
      if (!button) throw ScriptError("the rating prompt has no button \"" + w[1] + "\"");
      game_.click(button->hitArea().centre());
    } else {
      throw ScriptError("unknown command \"" + cmd + "\"");
    }
  } catch (const ArtError& e) {
    // Rethrown with the same message, so that a caller of run() has one type to catch for these
    // too.
    throw ScriptError(e.what());
  } catch (const std::out_of_range& e) {
    throw ScriptError(e.what());
  }
  // Each finished command's output goes out at once, so whoever reads along sees it before the
  // next line runs.
  out_.flush();
}

}  // namespace lockout
