// Each room's mirror pieces, as the level's own table gives them, checked
// after every command of every script of the level in tests/levels/. The
// tables live in tests/mirrors/levelN.mirrors and are written from the
// room's rules, not from the code, so that a handler that forgets a mirror
// (or moves one that nothing should move) fails here even where the
// walkthrough's trace and the stored rooms still agree. The format:
//
//   start 0 it1 hidden, 0 it4 hidden            the mirror pieces at set-up
//   when 4 it2 shown => 0 it4 shown, 0 it3 hidden
//   follow 0 it5 = 2 it3                        a piece that copies a frame
//
// A `when` row fires in the command that makes its condition true (atoms
// joined by `and`); each of its effects then holds after that command, later
// rows of the table overriding earlier ones. An atom is `S PIECE shown`,
// `S PIECE hidden`, `S PIECE frame F` or `S PIECE rotation R` (S a scene
// index; a piece taken out of its scene counts as hidden), `answer N` or
// `got N` (item N was given).
// A mirror piece, one that an effect names, changes only in a command where
// a row naming it fires; a copy may change whenever what it copies does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout::testing {
namespace {

namespace fs = std::filesystem;

struct Atom {
  enum class Kind { Shown, Hidden, Frame, Rotation, Answer, Got } kind = Kind::Shown;
  int scene = 0;
  std::string piece;
  int value = 0;  // the frame, the turn in degrees, the answer step or the item
  std::string text;
};

struct Row {
  enum class Kind { Start, When, Follow } kind = Kind::When;
  std::vector<Atom> condition;  // `when`; for `follow`, the piece copied
  std::vector<Atom> effects;    // `start`, `when`; for `follow`, the copy
  std::string text;             // the line, for messages
  int line = 0;
};

std::string trim(std::string s) {
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t\r") + 1);
  return s;
}

std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t next; (next = s.find(by, at)) != std::string::npos; at = next + by.size())
    out.push_back(trim(s.substr(at, next - at)));
  out.push_back(trim(s.substr(at)));
  return out;
}

Atom parseAtom(const std::string& text, const std::string& where) {
  std::istringstream in(text);
  std::string first, second;
  in >> first >> second;
  Atom a;
  a.text = text;
  if (first == "answer" || first == "got") {
    a.kind = first == "answer" ? Atom::Kind::Answer : Atom::Kind::Got;
    a.value = std::stoi(second);
    return a;
  }
  std::string state;
  in >> state;
  a.scene = std::stoi(first);
  a.piece = second;
  if (state == "shown") {
    a.kind = Atom::Kind::Shown;
  } else if (state == "hidden") {
    a.kind = Atom::Kind::Hidden;
  } else if (state == "frame") {
    a.kind = Atom::Kind::Frame;
    if (!(in >> a.value)) a.value = 0;  // `follow`: the frame of the piece copied
  } else if (state == "rotation" && in >> a.value) {
    a.kind = Atom::Kind::Rotation;
  } else {
    throw std::runtime_error(where + ": cannot read \"" + text + "\"");
  }
  return a;
}

// The rows of a table read from `in`; `name` stands for it in messages.
std::vector<Row> readTable(std::istream& in, const std::string& name) {
  std::vector<Row> rows;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::string where = name + ":" + std::to_string(n);
    Row r;
    r.text = line;
    r.line = n;
    auto atoms = [&](const std::string& s, const std::string& by) {
      std::vector<Atom> out;
      for (const auto& part : split(s, by)) out.push_back(parseAtom(part, where));
      return out;
    };
    if (line.rfind("start ", 0) == 0) {
      r.kind = Row::Kind::Start;
      r.effects = atoms(line.substr(6), ",");
    } else if (line.rfind("when ", 0) == 0 && line.find("=>") != std::string::npos) {
      auto halves = split(line.substr(5), "=>");
      r.condition = atoms(halves[0], " and ");
      r.effects = atoms(halves[1], ",");
    } else if (line.rfind("follow ", 0) == 0 && line.find(" = ") != std::string::npos) {
      r.kind = Row::Kind::Follow;
      auto halves = split(line.substr(7), " = ");
      r.effects = {parseAtom(halves[0] + " frame", where)};
      r.condition = {parseAtom(halves[1] + " frame", where)};
    } else {
      throw std::runtime_error(where + ": a row is `start`, `when ... => ...` or `follow`");
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<Row> readTable(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": missing");
  return readTable(in, file.filename().string());
}

// A piece as the player sees it: shown or not, and its frame.
struct Look {
  bool shown = false;
  int frame = 1;
  bool operator==(const Look&) const = default;
};

Look lookOf(Level& level, int scene, const std::string& piece) {
  Clip* c = level.returnScene(scene).child(piece);
  if (!c) return {};
  return {c->visible(), c->frame()};
}

bool holds(Level& level, const Atom& a) {
  switch (a.kind) {
    case Atom::Kind::Shown:
      return lookOf(level, a.scene, a.piece).shown;
    case Atom::Kind::Hidden:
      return !lookOf(level, a.scene, a.piece).shown;
    case Atom::Kind::Frame:
      return lookOf(level, a.scene, a.piece).frame == a.value;
    case Atom::Kind::Rotation: {
      Clip* c = level.returnScene(a.scene).child(a.piece);
      return c && std::lround(c->rotation()) == a.value;
    }
    case Atom::Kind::Answer:
      return level.answers().count(a.value) > 0;
    case Atom::Kind::Got:
      return level.itemsGained().count(a.value) > 0;
  }
  return false;
}

bool holdsAll(Level& level, const std::vector<Atom>& atoms) {
  for (const auto& a : atoms)
    if (!holds(level, a)) return false;
  return true;
}

std::string key(const Atom& a) {
  return std::to_string(a.scene) + " " + a.piece;
}

// Checks the table along one script; returns one line per fault.
std::vector<std::string> checkAlong(const std::vector<Row>& table, const fs::path& script) {
  std::vector<std::string> faults;
  // The pieces that only rows move; a copy moves with what it copies.
  std::set<std::string> mirrors, copies;
  for (const auto& r : table)
    for (const auto& e : r.effects) (r.kind == Row::Kind::Follow ? copies : mirrors).insert(key(e));
  for (const auto& c : copies) mirrors.erase(c);

  Game game;
  std::ostringstream trace;
  ScriptRunner runner(game, trace);
  std::ifstream in(script);
  std::string line;
  Level* level = nullptr;
  std::vector<bool> before;
  std::map<std::string, Look> looks;
  auto lookAll = [&] {
    std::map<std::string, Look> out;
    for (const auto& r : table)
      for (const auto& e : r.effects)
        if (mirrors.count(key(e))) out[key(e)] = lookOf(*level, e.scene, e.piece);
    return out;
  };
  auto conditions = [&] {
    std::vector<bool> out;
    for (const auto& r : table)
      out.push_back(r.kind == Row::Kind::When && holdsAll(*level, r.condition));
    return out;
  };
  const std::string name = script.filename().string();
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string where = name + ":" + std::to_string(n) + " (" + line + ")";
    try {
      runner.run(line);
    } catch (const std::exception& e) {
      faults.push_back(where + ": the script stops: " + e.what());
      return faults;
    }
    Level* now = game.level();
    if (!now) continue;
    if (now != level) {  // a level just opened: its set-up
      level = now;
      for (const auto& r : table)
        if (r.kind == Row::Kind::Start)
          for (const auto& e : r.effects)
            if (!holds(*level, e)) faults.push_back(where + ": at set-up, not " + e.text);
      before = conditions();
      looks = lookAll();
    } else {
      std::vector<bool> after = conditions();
      std::map<std::string, const Atom*> expected;
      std::map<std::string, int> firedFor;
      for (size_t k = 0; k < table.size(); ++k) {
        if (!after[k] || before[k]) continue;
        for (const auto& e : table[k].effects) {
          expected[key(e)] = &e;
          firedFor[key(e)] = table[k].line;
        }
      }
      for (const auto& [piece, e] : expected)
        if (!holds(*level, *e))
          faults.push_back(where + ": row " + std::to_string(firedFor[piece]) + " fired, yet not " +
                           e->text);
      auto nowLooks = lookAll();
      for (const auto& piece : mirrors)
        if (!(nowLooks[piece] == looks[piece]) && !expected.count(piece))
          faults.push_back(where + ": mirror piece " + piece +
                           " changed, though no row of the table moves it here");
      before = std::move(after);
      looks = std::move(nowLooks);
    }
    for (const auto& r : table) {
      if (r.kind != Row::Kind::Follow) continue;
      const Atom& copy = r.effects[0];
      const Atom& copied = r.condition[0];
      const int want = lookOf(*level, copied.scene, copied.piece).frame;
      if (lookOf(*level, copy.scene, copy.piece).frame != want)
        faults.push_back(where + ": " + copy.text + " does not show frame " + std::to_string(want) +
                         " of " + key(copied));
    }
    if (faults.size() > 20) break;
  }
  return faults;
}

class MirrorTables : public ::testing::TestWithParam<int> {};

TEST_P(MirrorTables, HoldAfterEveryCommandOfEveryScript) {
  const int number = GetParam();
  const fs::path tests = LOCKOUT_TESTS;
  const auto table = readTable(tests / "mirrors" / ("level" + std::to_string(number) + ".mirrors"));
  std::vector<fs::path> scripts;
  const std::string stem = "level" + std::to_string(number);
  for (const auto& f : fs::directory_iterator(tests / "levels")) {
    const std::string file = f.path().filename().string();
    if (f.path().extension() == ".play" &&
        (file == stem + ".play" || file.rfind(stem + "-", 0) == 0))
      scripts.push_back(f.path());
  }
  ASSERT_FALSE(scripts.empty());
  for (const auto& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    for (const auto& f : checkAlong(table, script)) ADD_FAILURE() << f;
  }
}

// The check itself, on Level 10's walkthrough with a table that is wrong in
// each way the check knows: a set-up that does not hold, an effect that does
// not come, a mirror piece moved where no row says so.
TEST(MirrorTable, TellsEachWayInWhichTheRoomDepartsFromIt) {
  std::istringstream wrong(
      "start 0 it1 shown\n"
      "when 4 it1 shown and 4 it3 shown => 0 it4 shown, 0 it3 shown\n"
      "start 0 it7 shown\n");
  const auto faults =
      checkAlong(readTable(wrong, "wrong"), fs::path(LOCKOUT_TESTS) / "levels" / "level10.play");
  auto told = [&faults](const std::string& part) {
    return std::any_of(faults.begin(), faults.end(),
                       [&part](const std::string& f) { return f.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(told("at set-up, not 0 it1 shown"));
  EXPECT_TRUE(told("row 2 fired, yet not 0 it3 shown"));
  EXPECT_TRUE(told("mirror piece 0 it7 changed, though no row of the table moves it here"));
}

INSTANTIATE_TEST_SUITE_P(Levels, MirrorTables, ::testing::Range(1, 16),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace lockout::testing
