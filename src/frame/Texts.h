// The player-visible texts of a level, in English and Chinese, read from
// assets/text/levelN.json:
//   { "hints":   { "en": [{"nudge": "...", "answer": "..."}, ...], "zh": [...] },
//     "bubbles": { "1": { "en": ["line", ...], "zh": [...] }, ... } }
// and the shell's own texts from assets/text/shell.json ({"en": {key: text}, "zh": {...}}).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lockout {

// The hint for one answer step: a nudge to take first, then the answer; and,
// where the step can fall out of reach in play, when that happens.
struct Hint {
  std::string nudge;
  std::string answer;
  std::string outOfReach;
};

// Language code 2 selects Chinese, every other value English.
inline const char* languageKey(int language) {
  return language == 2 ? "zh" : "en";
}

class Texts {
 public:
  Texts() = default;
  explicit Texts(nlohmann::json data) : data_(std::move(data)) {}
  // Throws std::runtime_error naming the file and the place in it when it is
  // missing, is not a regular file or is larger than any texts, is not JSON,
  // or holds a text of the wrong kind.
  static constexpr std::size_t kMostBytes = 4 << 20;
  static Texts load(const std::filesystem::path& file);
  // The same for texts already read; `name` stands for the file in messages.
  static Texts parse(const std::string& text, const std::string& name);

  // A message list for a tutorial bubble: its lines, then the empty string.
  std::vector<std::string> bubble(int number, int language) const;
  // The hint for an answer step, or nothing when the level has none yet.
  std::optional<Hint> hint(int step, int language) const;
  int hintCount(int language) const;
  // A shell text by key, falling back to English, then to the key itself.
  std::string text(const std::string& key, int language) const;
  // Everything the file holds, for data beside the texts (a step's reach).
  const nlohmann::json& raw() const { return data_; }

 private:
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace lockout
