/*
 * Loads, checks and looks up the texts shown to the player. load reads a file within a size limit
 * and hands its content to parse, which turns it into JSON and runs ShapeCheck before building a
 * Texts. The lookups then search data_ and convert values with few type tests of their own,
 * relying on that check. A missing entry is not an error for them: each has its own fallback.
 */
#include "frame/Texts.h"

#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "display/PlainFile.h"

namespace lockout {

namespace {

using nlohmann::json;

// The first place where `data` is not shaped as the texts are, or nothing.
// Every text the game reads is checked here, once, so that a wrong type can
// never stop the game later in the middle of a room.
struct ShapeCheck {
  // Holds only the first fault found; later ones do not overwrite it.
  std::optional<std::string> fault;

  // Returns false once any fault is recorded, even if this test passes, so callers that return on
  // false stop early.
  bool is(bool ok, const std::string& where, const char* what) {
    if (!ok && !fault) fault = where + " must be " + what;
    return ok && !fault;
  }
  void texts(const json& list, const std::string& where) {
    if (!is(list.is_array(), where, "a list of texts")) return;
    for (size_t i = 0; i < list.size(); ++i)
      is(list[i].is_string(), where + "[" + std::to_string(i) + "]", "a text");
  }
  // Tests only the listed keys that are present: a missing key passes, and so does an unlisted
  // one. The parser stores a non-negative whole number such as 3 as unsigned, so that type is
  // accepted too where an integer is wanted; 3.0 is a float and is refused.
  void fields(const json& o, const std::string& where,
              std::initializer_list<std::pair<const char*, json::value_t>> kinds) {
    for (const auto& [key, kind] : kinds)
      if (auto v = o.find(key); v != o.end())
        is(v->type() == kind || (kind == json::value_t::number_integer && v->is_number_unsigned()),
           where + "." + key,
           kind == json::value_t::string    ? "a text"
           : kind == json::value_t::boolean ? "true or false"
                                            : "a whole number");
  }
  void hints(const json& h) {
    if (!is(h.is_object(), "hints", "an object of languages")) return;
    for (const auto& [language, list] : h.items()) {
      std::string where = "hints." + language;
      if (!is(list.is_array(), where, "a list of hints")) return;
      for (size_t i = 0; i < list.size(); ++i) {
        const json& one = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        // A plain text is a complete hint; hint uses it as both nudge and answer.
        if (one.is_string()) continue;
        if (!is(one.is_object(), at, "a text or {\"nudge\", \"answer\"}")) return;
        fields(one, at,
               {{"nudge", json::value_t::string},
                {"answer", json::value_t::string},
                {"outOfReach", json::value_t::string}});
      }
    }
  }
  // Three levels deep: number, language, lines. A number in place of the second English line of
  // bubble 1 is reported at bubbles.1.en[1].
  void bubbles(const json& b) {
    if (!is(b.is_object(), "bubbles", "an object of numbered bubbles")) return;
    for (const auto& [number, bubble] : b.items()) {
      if (!is(bubble.is_object(), "bubbles." + number, "an object of languages")) return;
      for (const auto& [language, lines] : bubble.items())
        texts(lines, "bubbles." + number + "." + language);
    }
  }
  void condition(const json& when, const std::string& where) {
    if (!is(when.is_object(), where, "a condition {\"scene\", \"piece\"}")) return;
    fields(when, where,
           {{"scene", json::value_t::number_integer},
            {"piece", json::value_t::string},
            {"shown", json::value_t::boolean},
            {"notOn", json::value_t::number_integer}});
  }
  // lostWhen may be one condition or a list of them. Anything that is not a list goes to
  // condition, which refuses it unless it is an object.
  void steps(const json& list) {
    if (!is(list.is_array(), "steps", "a list")) return;
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = "steps[" + std::to_string(i) + "]";
      if (!is(list[i].is_object(), at, "an object")) return;
      fields(list[i], at, {{"never", json::value_t::boolean}, {"side", json::value_t::boolean}});
      auto lost = list[i].find("lostWhen");
      if (lost == list[i].end()) continue;
      if (!lost->is_array()) {
        condition(*lost, at + ".lostWhen");
        continue;
      }
      for (size_t k = 0; k < lost->size(); ++k)
        condition((*lost)[k], at + ".lostWhen[" + std::to_string(k) + "]");
    }
  }
  // A level's file holds hints, bubbles and steps; the shell's, one object
  // of texts per language.
  void file(const json& data) {
    if (!is(data.is_object(), "the file", "an object")) return;
    // The JSON object iterates in key order, not file order, so with faults in both, bubbles is
    // reported before hints. Top-level keys not named here pass unchecked.
    for (const auto& [key, value] : data.items()) {
      if (key == "hints")
        hints(value);
      else if (key == "bubbles")
        bubbles(value);
      else if (key == "steps")
        steps(value);
      else if (key == "en" || key == "zh") {
        if (!is(value.is_object(), key, "an object of texts")) return;
        for (const auto& [name, text] : value.items())
          is(text.is_string(), key + "." + name, "a text");
      }
    }
  }
};

}  // namespace

Texts Texts::load(const std::filesystem::path& file) {
  PlainRead in = readPlainFile(file, kMostBytes, Links::Follow);
  switch (in.kind) {
    case PlainRead::Kind::Ok:
      return parse(in.text, file.string());
    case PlainRead::Kind::NotAFile:
      throw std::runtime_error(file.string() + ": not a regular file");
    case PlainRead::Kind::TooLarge:
      // The shift turns bytes into megabytes: 4 << 20 bytes is reported as 4 MB.
      throw std::runtime_error(file.string() + ": larger than " + std::to_string(kMostBytes >> 20) +
                               " MB");
    default:
      throw std::runtime_error(file.string() + ": cannot read the texts");
  }
}

Texts Texts::parse(const std::string& text, const std::string& name) {
  json data;
  try {
    data = json::parse(text);
  } catch (const json::exception& e) {
    // Rethrown as runtime_error with the file's name, so bad syntax and a bad shape reach the
    // caller as the same type.
    throw std::runtime_error(name + ": malformed texts: " + e.what());
  }
  ShapeCheck check;
  check.file(data);
  if (check.fault) throw std::runtime_error(name + ": malformed texts: " + *check.fault);
  return Texts(std::move(data));
}

// An unknown number, or a bubble with neither the wanted language nor English, gives just the
// closing empty string. English steps in only when the language is absent; an empty list in that
// language stays empty.
std::vector<std::string> Texts::bubble(int number, int language) const {
  std::vector<std::string> lines;
  auto b = data_.find("bubbles");
  if (b != data_.end()) {
    auto one = b->find(std::to_string(number));
    if (one != b->end()) {
      auto l = one->find(languageKey(language));
      if (l == one->end()) l = one->find("en");
      if (l != one->end())
        for (const auto& line : *l) lines.push_back(line.get<std::string>());
    }
  }
  lines.emplace_back();
  return lines;
}

// Steps count from 0, and there is no fallback to English: a language with 3 hints answers steps 0
// to 2 and returns nothing for others. The negative test comes before the cast to size_t, which
// would turn -1 into a huge index.
std::optional<Hint> Texts::hint(int step, int language) const {
  auto h = data_.find("hints");
  if (h == data_.end()) return std::nullopt;
  auto l = h->find(languageKey(language));
  if (l == h->end() || step < 0 || step >= static_cast<int>(l->size())) return std::nullopt;
  const auto& one = (*l)[static_cast<size_t>(step)];
  if (one.is_string()) return Hint{one.get<std::string>(), one.get<std::string>(), {}};
  // Keys left out of the object become empty strings.
  return Hint{one.value("nudge", ""), one.value("answer", ""), one.value("outOfReach", "")};
}

// Counts the language's own list, so it is the upper bound for step in hint with the same
// language.
int Texts::hintCount(int language) const {
  auto h = data_.find("hints");
  if (h == data_.end()) return 0;
  auto l = h->find(languageKey(language));
  return l == h->end() ? 0 : static_cast<int>(l->size());
}

std::string Texts::text(const std::string& key, int language) const {
  // Tries the wanted language, then English. A text that is present but empty is returned as it
  // is, without falling back.
  for (const char* lang : {languageKey(language), "en"}) {
    auto l = data_.find(lang);
    if (l != data_.end()) {
      auto t = l->find(key);
      if (t != l->end() && t->is_string()) return t->get<std::string>();
    }
  }
  return key;
}

}  // namespace lockout
