/*
 * Judges a level's rooms by reading the SVG of their art and by pressing pieces and comparing what
 * follows. Regular expressions find chevrons, marker rings and typefaces in the drawn text, so the
 * checks depend on how the SVG is written as well as on how it looks. checkConventions builds one
 * Level that the checks only inspect, while Probe sets up another Level for each press it tries.
 * checkExitOpening instead plays a walkthrough on the game's own open level until the way out
 * opens, then taps what appeared. Findings collect as text in a ConventionReport, as faults or as
 * warnings.
 */
#include "app/art/Conventions.h"

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/play/Script.h"
#include "display/ArtDocument.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/PressWatch.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

std::string finding(const Scene& s, const std::string& child, const std::string& rule,
                    const std::string& what) {
  return s.name() + ": child " + child + ": " + rule + ": " + what;
}

// Where a chevron points: its tip seen from the middle of its two ends.
enum class Way { Left, Right, Up, Down };

const char* wayName(Way w) {
  switch (w) {
    case Way::Left:
      return "left";
    case Way::Right:
      return "right";
    case Way::Up:
      return "up";
    case Way::Down:
      return "down";
  }
  return "";
}

// A white chevron as STYLE.md draws it: a path of three points (open, or
// closed into a triangle) stroked or filled white. Dark outlines drawn under
// it are the same path in the outline colour, so the white one decides.
std::optional<Way> chevronIn(const std::string& svg) {
  // Groups 1 to 6 are the three points and group 7 the attributes after d. The path must have d as
  // its first attribute and use absolute M and L commands; a fourth point keeps it from matching.
  static const std::regex path(
      R"(<path d="\s*M\s*(-?[\d.]+)[\s,]+(-?[\d.]+)\s*L\s*(-?[\d.]+)[\s,]+(-?[\d.]+)\s*L\s*(-?[\d.]+)[\s,]+(-?[\d.]+)\s*[Zz]?\s*"([^>]*)>)");
  static const std::regex white(R"re((fill|stroke)="(#fff|#ffffff|#FFF|#FFFFFF|white)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (!std::regex_search(m[7].first, m[7].second, white)) continue;
    double x[3], y[3];
    for (int k = 0; k < 3; ++k) {
      x[k] = std::stod(m[1 + 2 * k].str());
      y[k] = std::stod(m[2 + 2 * k].str());
    }
    // The middle point is taken as the tip. For M 10 0 L 0 10 L 10 20 the ends' middle is (10,
    // 10), so dx is -10 and dy is 0, and the chevron points left.
    const double dx = x[1] - (x[0] + x[2]) / 2, dy = y[1] - (y[0] + y[2]) / 2;
    if (std::abs(dx) < 1 && std::abs(dy) < 1) continue;  // a line, not a chevron
    // SVG's y axis grows downward, so a positive dy points down. The comparison is strict: equal
    // offsets count as left or right.
    if (std::abs(dy) > std::abs(dx)) return dy > 0 ? Way::Down : Way::Up;
    return dx > 0 ? Way::Right : Way::Left;
  }
  return std::nullopt;
}

// The "+" marker's ring: a white circle of radius 15.
bool markerIn(const std::string& svg) {
  // The colour must stand in the circle's own tag. A fill inherited from a surrounding group is
  // not seen, nor is a radius written as 15.0.
  static const std::regex ring(R"(<circle[^>]*\br="15"[^>]*>)");
  static const std::regex white(R"re(fill="(#fff|#ffffff|white)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ring); it != std::sregex_iterator();
       ++it)
    if (std::regex_search(it->str(), white)) return true;
  return false;
}

// Every frame of a named element, as SVG.
std::string allFrames(const ArtDocument& doc, int element) {
  std::string out;
  const auto& el = doc.elements()[static_cast<size_t>(element)];
  // Frames are numbered from 1, so the last one equals the size of frameBounds. An element without
  // frames gives an empty string, in which neither chevron nor marker is found.
  for (int f = 1; f <= static_cast<int>(el.frameBounds.size()); ++f)
    doc.writeElement(out, element, f, nullptr);
  return out;
}

// Only references are kept, so the game and the definition must outlive the probe. The levels are
// fresh, but they share one Game, and its listeners can hear what a probe's press tells.
class Probe {
 public:
  Probe(Game& game, const LevelDef& def) : game_(game), def_(def) {}
  // A fresh level showing scene `index`, or nullptr when it cannot be built.
  std::unique_ptr<Level> at(int index) {
    auto level = std::make_unique<Level>(def_, game_);
    level->showScene(index);
    return level;
  }
  // The scene that a press on `piece` of scene `index` shows, as set up.
  int leadsTo(int index, const std::string& piece) {
    auto level = at(index);
    Clip* c = level->current().child(piece);
    // A missing piece or one without a press handler gives back the starting index, the same
    // answer as a press that stays in the view. Callers therefore read an unchanged index as
    // leading nowhere.
    if (!c || !c->hasPressHandler()) return index;
    c->dispatchPress();
    return level->currentIndex();
  }

 private:
  Game& game_;
  const LevelDef& def_;
};

std::map<std::string, Way> chevronsOf(const Scene& s) {
  std::map<std::string, Way> out;
  if (!s.art) return out;
  const auto& els = s.art->elements();
  // All frames of an element are searched as one text, so the earliest frame with a white chevron
  // settles its direction, even if a later frame points another way.
  for (size_t k = 0; k < els.size(); ++k)
    if (auto way = chevronIn(allFrames(*s.art, static_cast<int>(k)))) out[els[k].id] = *way;
  return out;
}

void checkChevrons(Level& level, Probe& probe, std::vector<std::string>& warnings) {
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    for (const auto& [name, way] : chevronsOf(s)) {
      if (way == Way::Up || way == Way::Down) {
        warnings.push_back(
            finding(s, name, "chevron",
                    std::string("points ") + wayName(way) +
                        "; chevrons only move between walls, pointing left or right (a way into a "
                        "close-up is the object itself or the \"+\" marker beside it)"));
        continue;
      }
      const int to = probe.leadsTo(i, name);
      if (to == i) {
        warnings.push_back(finding(s, name, "chevron", "leads nowhere when pressed"));
        continue;
      }
      // The way back is tested by pressing too. If a chevron in scene 0 leads to scene 1, some
      // left or right chevron of scene 1 must lead to 0 when pressed in a fresh level that starts
      // at scene 1.
      Scene& there = level.returnScene(to);
      bool back = false;
      for (const auto& [other, otherWay] : chevronsOf(there))
        if ((otherWay == Way::Left || otherWay == Way::Right) && probe.leadsTo(to, other) == i)
          back = true;
      if (!back)
        warnings.push_back(finding(s, name, "chevron",
                                   "leads to " + there.name() +
                                       ", which has no chevron back: a chevron moves between "
                                       "walls, not into a close-up"));
    }
  }
}

void checkMarkers(Level& level, std::vector<std::string>& warnings) {
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    if (!s.art) continue;
    const auto& els = s.art->elements();
    // The loop runs one past the last element on purpose: k equal to els.size() asks for the
    // background drawn after every named element, which the message calls "the end".
    for (size_t k = 0; k <= els.size(); ++k) {
      std::string under;
      s.art->writeUnnamedBefore(under, static_cast<int>(k));
      if (markerIn(under))
        warnings.push_back(s.name() + ": background before " +
                           (k < els.size() ? els[k].id : std::string("the end")) +
                           ": marker: a \"+\" marker drawn in the background cannot hide with "
                           "its way in; draw it inside the way-in piece");
    }
    for (size_t k = 0; k < els.size(); ++k) {
      Clip* c = s.child(els[k].id);
      if (c && !c->hasPressHandler() && markerIn(allFrames(*s.art, static_cast<int>(k))))
        warnings.push_back(finding(s, els[k].id, "marker",
                                   "holds a \"+\" marker but does not react: the marker belongs "
                                   "inside the way-in piece"));
    }
  }
}

// A presentation piece that answers taps changes nothing but, at most, the
// view on show. An opened exit's opening leads out through the rules' exit
// piece instead, which must be there; the walkthrough check plays it.
void checkPresentationPresses(Level& level, Probe& probe, Game& game,
                              std::vector<std::string>& faults) {
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    for (const auto& [opening, way] : s.waysOut()) {
      // The index is tested before returnScene is called, so a way out with an index outside the
      // level becomes a finding and is never looked up.
      const bool there = way.scene >= 0 && way.scene < level.sceneCount() &&
                         level.returnScene(way.scene).has(way.exit);
      if (!there)
        faults.push_back(finding(s, opening, "exit",
                                 "leads out through \"" + way.exit + "\" of scene index " +
                                     std::to_string(way.scene) + ", which the art lacks"));
    }
    for (const auto& c : s.children()) {
      if (c->name().empty() || isRulesName(c->name()) || !c->hasPressHandler()) continue;
      // Ways out are exempt from the no-change rule, because leading out is their purpose. The
      // loop above checks where they point.
      if (s.waysOut().count(c->name())) continue;
      // The level is built and its scene shown before the listener is added, so events from
      // setting up are not mistaken for the effect of the tap.
      auto fresh = probe.at(i);
      Clip* piece = fresh->current().child(c->name());
      std::vector<std::string> told;
      const int listener = game.listen([&told](const Event& e) {
        if (e.kind != Event::Kind::SceneShown) told.push_back(traceLine(e));
      });
      const std::uint64_t before = roomLook(*fresh);
      piece->dispatchPress();
      // Going elsewhere is allowed, so the view is put back before the looks are compared. The
      // SceneShown events this may cause are ignored by the listener.
      if (fresh->currentIndex() != i) fresh->showScene(i);
      const bool changed = roomLook(*fresh) != before;
      // The listener holds a reference to told, which ends with this pass of the loop, so it must
      // be removed before then.
      game.unlisten(listener);
      if (changed || !told.empty())
        faults.push_back(finding(s, c->name(), "presentation",
                                 "a tap on it " +
                                     (told.empty() ? std::string("changes the room")
                                                   : "tells \"" + told.front() + "\"") +
                                     "; a presentation piece only leads elsewhere or changes "
                                     "nothing (give the rule's effect to a piece the rules name)"));
    }
  }
}

// The typeface of every value a piece shows, frame by frame: its texts'
// family and weight. A frame without text (a blank start) shows no value.
std::set<std::string> typefacesOf(const std::string& frame) {
  static const std::regex text(R"(<text\b([^>]*)>)");
  static const std::regex family(R"re(font-family="([^"]*)")re");
  static const std::regex weight(R"re(font-weight="([^"]*)")re");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(frame.begin(), frame.end(), text);
       it != std::sregex_iterator(); ++it) {
    const std::string attrs = (*it)[1].str();
    std::smatch f, w;
    std::regex_search(attrs, f, family);
    std::regex_search(attrs, w, weight);
    out.insert((f.empty() ? std::string("the default face") : f[1].str()) +
               (w.empty() ? std::string() : ", " + w[1].str()));
  }
  return out;
}

// A wheel, a read-out or any piece that steps through values sets them all
// in one typeface: a value in another face reads as another kind of thing.
void checkTypefaces(Level& level, std::vector<std::string>& faults) {
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    if (!s.art) continue;
    const auto& els = s.art->elements();
    for (size_t k = 0; k < els.size(); ++k) {
      const int frames = static_cast<int>(els[k].frameBounds.size());
      std::set<std::string> first;
      int firstFrame = 0;
      // An element with a single frame has nothing to compare and is skipped. Otherwise the first
      // frame with text sets the standard: if frame 1 is blank, frame 2 becomes the reference and
      // frame 3 is held against it. Whole sets are compared, and reporting stops at the first
      // difference in each element.
      for (int f = 1; f <= frames && frames > 1; ++f) {
        std::string svg;
        s.art->writeElement(svg, static_cast<int>(k), f, nullptr);
        auto faces = typefacesOf(svg);
        if (faces.empty()) continue;
        if (first.empty()) {
          first = std::move(faces);
          firstFrame = f;
        } else if (faces != first) {
          faults.push_back(finding(s, els[k].id, "typeface",
                                   "frame " + std::to_string(f) + " sets its value in " +
                                       *faces.begin() + ", frame " + std::to_string(firstFrame) +
                                       " in " + *first.begin() + "; one typeface in every frame"));
          break;
        }
      }
    }
  }
}

}  // namespace

// The whole name must match, and the digits may be absent: "it" and "it12" are rules names, while
// "it3a" and "gotoWin2" are not.
bool isRulesName(const std::string& name) {
  static const std::regex rules(
      R"(^((it|goto|clickZone|LED|bright|dark|pin)\d*|gotoWin|hitZone)$)");
  return std::regex_match(name, rules);
}

ConventionReport checkExitOpening(Game& game, const LevelDef& def,
                                  const std::filesystem::path& walkthrough) {
  std::ifstream in(walkthrough);
  if (!in) return {};
  ConventionReport report;
  auto& warnings = report.warnings;
  std::ostringstream trace;
  ScriptRunner runner(game, trace);
  bool opened = false;
  const int listener = game.listen([&opened](const Event& e) {
    if (e.kind == Event::Kind::Sound && e.name == "open") opened = true;
  });
  std::string line;
  try {
    // The flag is tested before a line is read, so nothing after the opening press is played. The
    // view and its visible names are noted before each line, since which line opens the exit is
    // known only once it has run.
    while (!opened && std::getline(in, line)) {
      Level* level = game.level();
      const int at = level ? level->currentIndex() : -1;
      std::set<std::string> shownBefore;
      if (level)
        for (const auto& c : level->current().children())
          if (c->visible()) shownBefore.insert(c->name());
      // The level is opened as defined here (the check's own, lenient one).
      if (line.rfind("level ", 0) == 0)
        game.openLevel(def);
      else
        runner.run(line);
      // The comparison needs the same level before and after the line. If none was open, or the
      // line replaced it, the noted names say nothing about the present room.
      if (!opened || !level || game.level() != level) continue;
      Scene& s = level->returnScene(at);
      // Taken elsewhere by the press itself: the player sees the exit where it went.
      if (level->currentIndex() != at || level->won()) break;
      std::vector<std::string> opening;
      // Names are compared, not frames: a piece that was already visible and merely changes its
      // picture does not count as an opening.
      for (const auto& c : s.children())
        if (c->visible() && !c->name().empty() && !shownBefore.count(c->name()))
          opening.push_back(c->name());
      if (opening.empty()) {
        warnings.push_back(s.name() + ": exit: the press that opens the way out (" + line +
                           ") shows nothing open in this view");
        break;
      }
      bool leads = false;
      for (const auto& name : opening) {
        Clip& piece = s.piece(name);
        if (!piece.hasPressHandler() || piece.hitArea().empty()) continue;
        // The tap goes to the middle of the hit area through the level, not straight to the piece
        // as in the probes.
        level->press(piece.hitArea().centre());
        // Out, or on through the room's way out where the exit lies further
        // (Level 15's passage to its door).
        leads = level->won() || (s.waysOut().count(name) && level->currentIndex() != at);
        // Once the view has changed, the remaining names belong to a room no longer on show, so no
        // more of them are tapped.
        if (leads || level->currentIndex() != at) break;
      }
      if (!leads)
        report.faults.push_back(s.name() + ": child " + opening.front() +
                                ": exit: the exit opened here, yet a tap on its opening does not "
                                "lead out; it should leave through the rules' exit piece "
                                "(leadsOut)");
    }
  } catch (const std::exception& e) {
    warnings.push_back(walkthrough.filename().string() +
                       ": exit: the walkthrough stops: " + e.what());
  }
  game.unlisten(listener);
  // Closing the level leaves the game as the next call needs it, with none open. This also runs
  // after an exception, which the catch has turned into a warning.
  if (game.level()) game.closeLevel();
  return report;
}

ConventionReport checkConventions(Game& game, const LevelDef& def) {
  ConventionReport report;
  std::unique_ptr<Level> level;
  try {
    level = std::make_unique<Level>(def, game);
  } catch (const std::exception& e) {
    // A level that cannot be built yields this one fault, and the other checks are skipped because
    // they all need its scenes.
    report.faults.push_back("level " + std::to_string(def.number) + ": " + e.what());
    return report;
  }
  Probe probe(game, def);
  checkPresentationPresses(*level, probe, game, report.faults);
  checkTypefaces(*level, report.faults);
  checkChevrons(*level, probe, report.warnings);
  checkMarkers(*level, report.warnings);
  return report;
}

}  // namespace lockout
