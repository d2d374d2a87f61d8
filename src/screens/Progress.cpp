/*
 * Turns the player's progress to JSON and back: the rooms won, the last room and one attempt per
 * room. load passes over what it cannot read, keeps the rest and returns false when a part it
 * knows has the wrong shape. save writes the whole "progress" object, while keepInput changes one
 * attempt in memory and returns the JSON Patch operations that make the same change in the stored
 * document. Both write inputs through toJson, and fromJson must be able to read the arrays it
 * makes.
 */
#include "screens/Progress.h"

#include <cmath>
#include <limits>

namespace lockout {

namespace {

using json = nlohmann::json;
using Kind = Level::Input::Kind;

// A level number, an item id or an answer step: an integer that fits an int.
std::optional<int> intOf(const json& j, long long least) {
  // The library reads a plain 7 as unsigned and -7 as signed, so both forms are handled. The upper
  // bound is tested before the cast, which could otherwise turn a huge value negative.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    if (static_cast<long long>(v) < least) return std::nullopt;
    return static_cast<int>(v);
  }
  if (!j.is_number_integer()) return std::nullopt;
  auto v = j.get<std::int64_t>();
  if (v < least || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

// The same, written as a key: digits only.
std::optional<int> intOfKey(const std::string& key, long long least) {
  // Ten digits hold the largest int, 2147483647, and keep stoll within range; 9999999999 passes
  // here and is then refused by intOf.
  if (key.empty() || key.size() > 10 || key.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return intOf(json(std::stoll(key)), least);
}

// The tag comes first, then the time, then the input's own values: a press at 1200 ms on (40, 60)
// that told "a3" becomes ["p", 1200, 40, 60, "a3"]. fromJson tells the kinds apart by tag and
// length, so a change here needs the same change there.
json toJson(const KeptInput& k) {
  const auto& in = k.input;
  json j;
  switch (in.kind) {
    case Kind::Press:
      j = {"p", k.atMs, in.at.x, in.at.y};
      break;
    case Kind::Select:
      j = {"s", k.atMs, in.a};
      break;
    case Kind::Deselect:
      j = {"d", k.atMs};
      break;
    case Kind::Combine:
      j = {"c", k.atMs, in.a, in.b};
      break;
    case Kind::FinishBubble:
      j = {"n", k.atMs};
      break;
  }
  if (!k.told.empty()) j.push_back(k.told);
  return j;
}

// What the room told, after the input's own values: a few hex digits.
std::optional<std::string> toldOf(const json& j) {
  if (!j.is_string()) return std::nullopt;
  std::string told = j.get<std::string>();
  if (told.empty() || told.size() > 16 ||
      told.find_first_not_of("0123456789abcdef") != std::string::npos)
    return std::nullopt;
  return told;
}

std::optional<KeptInput> fromJson(json j) {
  if (!j.is_array() || j.size() < 2 || !j[0].is_string()) return std::nullopt;
  std::string told;
  // None of the input kinds ends in a string of its own, so a string at the end can only be what
  // the room told.
  if (j.back().is_string() && j.size() > 2) {
    auto t = toldOf(j.back());
    if (!t) return std::nullopt;
    told = *t;
    j.erase(j.size() - 1);
  }
  // Times and coordinates are finite numbers; item ids fit an int.
  auto number = [&](size_t i) -> std::optional<double> {
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return std::nullopt;
    return j[i].get<double>();
  };
  auto at = number(1);
  if (!at) return std::nullopt;
  const std::string tag = j[0].get<std::string>();
  KeptInput k;
  k.atMs = *at;
  k.told = told;
  if (tag == "p" && j.size() == 4) {
    auto x = number(2), y = number(3);
    if (!x || !y) return std::nullopt;
    k.input = {Kind::Press, {*x, *y}};
  } else if (tag == "s" && j.size() == 3) {
    auto item = intOf(j[2], std::numeric_limits<int>::min());
    if (!item) return std::nullopt;
    k.input = {Kind::Select, {}, *item};
  } else if (tag == "c" && j.size() == 4) {
    auto a = intOf(j[2], std::numeric_limits<int>::min()),
         b = intOf(j[3], std::numeric_limits<int>::min());
    if (!a || !b) return std::nullopt;
    k.input = {Kind::Combine, {}, *a, *b};
  } else if (tag == "d" && j.size() == 2) {
    k.input = {Kind::Deselect};
  } else if (tag == "n" && j.size() == 2) {
    k.input = {Kind::FinishBubble};
  } else {
    return std::nullopt;
  }
  return k;
}

// Reads one room's attempt; false when any of it had the wrong shape.
bool readAttempt(const json& a, Attempt& out) {
  if (!a.is_object()) return false;
  bool ok = true;
  for (const auto& [key, value] : a.items()) {
    if (key == "inputs") {
      if (!value.is_array()) {
        ok = false;
        continue;
      }
      for (const auto& one : value) {
        auto kept = fromJson(one);
        // One unreadable input is left out and the ones after it still count, so the list can come
        // back shorter than it was stored.
        ok = ok && kept.has_value();
        if (kept) out.inputs.push_back(*kept);
      }
    } else if (key == "check") {
      ok = ok && value.is_string();
      if (value.is_string()) out.check = value.get<std::string>();
    } else if (key == "ms") {
      bool good =
          value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0;
      ok = ok && good;
      if (good) out.ms = value.get<double>();
    } else if (key == "hints") {
      if (!value.is_object()) {
        ok = false;
        continue;
      }
      // A tier below none or beyond the answer would let one hint cost many tips.
      for (const auto& [step, tiers] : value.items()) {
        auto s = intOfKey(step, 0);
        auto t = intOf(tiers, 0);
        if (!s || !t || *t > Progress::kMostTiers) {
          ok = false;
          continue;
        }
        out.hints[*s] = *t;
      }
    }
  }
  // An earlier game kept only the time of the last press.
  if (!a.contains("ms") && !out.inputs.empty()) out.ms = out.inputs.back().atMs;
  return ok;
}

json attemptJson(const Attempt& a) {
  json inputs = json::array();
  for (const auto& kept : a.inputs) inputs.push_back(toJson(kept));
  json hints = json::object();
  for (const auto& [step, tiers] : a.hints) hints[std::to_string(step)] = tiers;
  return {{"inputs", inputs}, {"check", a.check}, {"hints", hints}, {"ms", a.ms}};
}

}  // namespace

bool Progress::load(const json& data) {
  // Cleared before anything is read, so a missing or misshapen "progress" leaves an empty record
  // rather than the old one.
  won_.clear();
  rooms.clear();
  last = 0;
  auto p = data.find("progress");
  if (p == data.end()) return true;
  if (!p->is_object()) return false;
  bool ok = true;
  for (const auto& [key, value] : p->items()) {
    if (key == "won") {
      if (!value.is_array()) {
        ok = false;
        continue;
      }
      for (const auto& n : value) {
        auto level = intOf(n, 1);
        ok = ok && level.has_value();
        if (level) won_.insert(*level);
      }
    } else if (key == "last") {
      auto level = intOf(value, 0);
      ok = ok && level.has_value();
      last = level.value_or(0);
    } else if (key == "rooms") {
      if (!value.is_object()) {
        ok = false;
        continue;
      }
      for (const auto& [number, attempt] : value.items()) {
        auto level = intOfKey(number, 1);
        Attempt a;
        bool good = level && readAttempt(attempt, a);
        ok = ok && good;
        // Kept even when part of the attempt was bad: readAttempt has filled in what it could.
        if (level) rooms[*level] = std::move(a);
      }
    } else if (key == "attempt") {
      // The one attempt an earlier game kept becomes its room's.
      auto l = value.is_object() ? value.find("level") : value.end();
      auto level = l != value.end() ? intOf(*l, 0) : std::nullopt;
      Attempt a;
      bool good = level && readAttempt(value, a);
      ok = ok && good;
      // A room under "rooms" wins in either order of the keys: it is assigned without a check
      // above, and here an existing one is left alone. Level 0 names no room and is no error.
      if (level && *level > 0 && !rooms.count(*level)) {
        rooms[*level] = std::move(a);
        if (!last) last = *level;
      }
    }
  }
  return ok;
}

void Progress::save(json& data) const {
  // Built afresh, so the old "attempt" key is not carried over once load has moved it into rooms.
  json p = json::object();
  p["won"] = json(std::vector<int>(won_.begin(), won_.end()));
  if (last > 0) p["last"] = last;
  json r = json::object();
  for (const auto& [level, attempt] : rooms) r[std::to_string(level)] = attemptJson(attempt);
  p["rooms"] = r;
  data["progress"] = p;
}

// The patch paths need the room, with its inputs, check and ms, to be in the stored document
// already: "replace" works only on a value that exists.
json Progress::keepInput(int level, std::size_t keepFirst, const std::optional<KeptInput>& input,
                         const std::string& check, double ms) {
  Attempt& a = rooms[level];
  const std::string room = "/progress/rooms/" + std::to_string(level);
  json ops = json::array();
  // From the end, so that every index still names the input it meant.
  for (std::size_t i = a.inputs.size(); i > keepFirst; --i)
    ops.push_back({{"op", "remove"}, {"path", room + "/inputs/" + std::to_string(i - 1)}});
  // With 5 inputs and keepFirst 3 the operations remove 4, then 3, and this does the same in
  // memory. Without the test, a keepFirst past the end would make resize add blank inputs.
  if (keepFirst < a.inputs.size()) a.inputs.resize(keepFirst);
  if (input) {
    // "-" names the place after the last element, so the input lands behind those that were kept.
    ops.push_back({{"op", "add"}, {"path", room + "/inputs/-"}, {"value", toJson(*input)}});
    a.inputs.push_back(*input);
  }
  a.check = check;
  a.ms = ms;
  ops.push_back({{"op", "replace"}, {"path", room + "/check"}, {"value", check}});
  ops.push_back({{"op", "replace"}, {"path", room + "/ms"}, {"value", ms}});
  return ops;
}

}  // namespace lockout
