/*
 * Records the clues as they come into sight and turns them into pages. The constructor flattens
 * the clue sets into one list of distinct clues, and seen_ holds the latest glimpse of each by the
 * same index. look() first refreshes seen_, then adds a page for each set that was touched, is
 * wholly seen and matches none of its earlier pages. Pages and seen_ share immutable glimpses, so
 * an old page keeps its glimpse when seen_ moves on to a newer one.
 */
#include "frame/Notebook.h"

#include <algorithm>
#include <cmath>

#include "display/ArtDocument.h"
#include "frame/ClueSight.h"
#include "frame/Events.h"
#include "frame/Game.h"
#include "frame/Kept.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

// Multiplying after the xor makes the order count: the same values fed in another order generally
// give another result.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  return (h ^ v) * 0x100000001b3ULL;
}

// Where a piece's art shows on the stage: its painted bounds on the frame on
// show (press areas drawn invisible left out), turned as it stands.
Rect paintedArea(const Scene& scene, const Clip& piece) {
  if (!scene.art || piece.artElement < 0) return piece.drawnArea();
  const auto& el = scene.art->elements().at(static_cast<size_t>(piece.artElement));
  // Frames count from 1 and the bounds from 0. A frame without painted bounds gives an empty box
  // and falls back to the drawn area below.
  const auto frame = static_cast<size_t>(piece.frame() - 1);
  Rect box = frame < el.paintBounds.size() ? el.paintBounds[frame] : Rect{};
  if (box.empty()) return piece.drawnArea();
  if (piece.rotation() == 0) return box;
  // Without a pivot of its own the piece turns about the centre of its frame bounds, not of its
  // painted bounds.
  Point p = piece.pivot() ? *piece.pivot() : el.frameBounds.at(frame).centre();
  return Matrix::rotateAbout(piece.rotation(), p).bounds(box);
}

}  // namespace

Notebook::Notebook(Level& level) : level_(level), sets_(levelClueSets(level)) {
  // Sets may share clues: {A, B} and {B, C} give the clues A, B, C and the members {0, 1} and {1,
  // 2}, so one sight of B serves both sets.
  for (const auto& set : sets_) {
    std::vector<std::size_t>& members = members_.emplace_back();
    for (const Clue& c : set) {
      auto at = std::find(clues_.begin(), clues_.end(), c);
      if (at == clues_.end()) at = clues_.insert(clues_.end(), c);
      members.push_back(static_cast<std::size_t>(at - clues_.begin()));
    }
  }
  seen_.resize(clues_.size());
}

// The glimpse counter is left running, so serials keep rising across a clear.
void Notebook::clear() {
  pages_.clear();
  std::fill(seen_.begin(), seen_.end(), nullptr);
  level_.ui.showNotes(0);
}

// A whole view has one look: the view is the clue, whatever changes in it.
std::uint64_t Notebook::lookOf(const Clue& clue) const {
  if (clue.piece.empty()) return 0;
  const Clip& piece = *level_.returnScene(clue.scene).child(clue.piece);
  std::uint64_t h = 0xcbf29ce484222325ULL;
  h = mix(h, static_cast<std::uint64_t>(piece.frame()));
  // Whole degrees only: 44.6 and 45.4 both count as 45, so a tiny turn does not make a new look.
  h = mix(h, static_cast<std::uint64_t>(std::llround(piece.rotation())));
  if (piece.text())
    for (unsigned char ch : *piece.text()) h = mix(h, ch);
  return h;
}

std::shared_ptr<const Glimpse> Notebook::glimpse(const Clue& clue, std::uint64_t look) const {
  auto g = std::make_shared<Glimpse>();
  const Scene& scene = level_.returnScene(clue.scene);
  g->scene = clue.scene;
  g->look = look;
  // look() raises the counter before calling, so the first glimpse gets serial 1. writeView
  // compares serials to find the newest.
  g->serial = glimpses_;
  if (!clue.piece.empty()) g->element = scene.child(clue.piece)->artElement;
  g->area =
      clue.piece.empty() ? Rect::of(0, 0, 960, 640) : paintedArea(scene, *scene.child(clue.piece));
  g->pieces.reserve(scene.children().size());
  // An element number has meaning only within its own document, so children drawn from other art,
  // or from none, are left out.
  for (const auto& c : scene.children())
    if (c->art == scene.art && c->artElement >= 0)
      g->pieces.push_back(
          {c->artElement, c->visible(), c->frame(), c->rotation(), c->pivot(), c->text()});
  return g;
}

// A clue that the player sets himself (a toy he winds, a slot he fills, a
// dial that is its own clue) changes because he set it: it is noted as
// first seen.
bool Notebook::turnedByPlayer(const Clue& clue) const {
  if (clue.piece.empty()) return false;
  for (const Mechanic* m : level_.returnScene(clue.scene).mechanics()) {
    auto pieces = m->piecesSet();
    if (std::find(pieces.begin(), pieces.end(), clue.piece) != pieces.end()) return true;
  }
  return false;
}

// Runs in two passes, because a set can be judged only once all clues in sight have been
// refreshed: two members that appear together then make one page, not one for each intermediate
// state.
int Notebook::look() {
  bool fresh = false;
  std::vector<char> now(clues_.size(), 0);
  for (std::size_t i = 0; i < clues_.size(); ++i) {
    if (!clueInSight(level_, clues_[i])) continue;
    std::uint64_t look = lookOf(clues_[i]);
    // A clue already seen is refreshed only when its look changed and no mechanic of its scene
    // sets it. Otherwise the earlier glimpse stands.
    if (seen_[i] && (seen_[i]->look == look || turnedByPlayer(clues_[i]))) continue;
    ++glimpses_;
    seen_[i] = glimpse(clues_[i], look);
    now[i] = 1;
    fresh = true;
  }
  if (!fresh) return 0;
  int added = 0;
  for (std::size_t s = 0; s < sets_.size(); ++s) {
    const auto& members = members_[s];
    bool touched = std::any_of(members.begin(), members.end(), [&](auto i) { return now[i]; });
    bool whole = std::all_of(members.begin(), members.end(), [&](auto i) { return !!seen_[i]; });
    if (!touched || !whole) continue;
    // Compares looks member by member with the set's pages. If a sign goes from look 5 to 6 and
    // back to 5, the second state adds a page, but the return matches the first page and adds
    // none.
    bool onAPage = std::any_of(pages_.begin(), pages_.end(), [&](const NotePage& p) {
      if (p.set != s) return false;
      for (std::size_t k = 0; k < members.size(); ++k)
        if (p.glimpses[k]->look != seen_[members[k]]->look) return false;
      return true;
    });
    if (onAPage) continue;
    NotePage page{s, {}};
    for (auto i : members) page.glimpses.push_back(seen_[i]);
    pages_.push_back(std::move(page));
    ++added;
    // Emitted after the push, so the number told is the new page's place counted from 1.
    level_.game().emit(
        {Event::Kind::Note, static_cast<int>(pages_.size()), pageName(pages_.back())});
  }
  if (added) level_.ui.showNotes(pages_.size());
  return added;
}

std::string Notebook::pageName(const NotePage& page) const {
  std::string name;
  for (const Clue& c : sets_.at(page.set)) {
    if (!name.empty()) name += ' ';
    name += c.piece.empty() ? level_.returnScene(c.scene).name() : c.piece;
  }
  return name;
}

void Notebook::writeSeen(StateWriter& w) const {
  // The counts and the seen marks keep the lists from running into each other. A page needs no
  // count of its own, since its set fixes how many looks follow.
  w.add(static_cast<std::uint64_t>(seen_.size()));
  for (const auto& g : seen_) {
    w.add(std::uint64_t{g != nullptr});
    if (g) w.add(g->look);
  }
  w.add(static_cast<std::uint64_t>(pages_.size()));
  for (const auto& p : pages_) {
    w.add(static_cast<std::uint64_t>(p.set));
    for (const auto& g : p.glimpses) w.add(g->look);
  }
}

}  // namespace lockout
