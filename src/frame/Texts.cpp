#include "frame/Texts.h"

#include <fstream>
#include <stdexcept>

namespace lockout {

Texts Texts::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Texts();
  try {
    return Texts(nlohmann::json::parse(in));
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": malformed texts: " + e.what());
  }
}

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

std::optional<Hint> Texts::hint(int step, int language) const {
  auto h = data_.find("hints");
  if (h == data_.end()) return std::nullopt;
  auto l = h->find(languageKey(language));
  if (l == h->end() || step < 0 || step >= static_cast<int>(l->size())) return std::nullopt;
  const auto& one = (*l)[static_cast<size_t>(step)];
  if (one.is_string()) return Hint{one.get<std::string>(), one.get<std::string>(), {}};
  return Hint{one.value("nudge", ""), one.value("answer", ""), one.value("outOfReach", "")};
}

int Texts::hintCount(int language) const {
  auto h = data_.find("hints");
  if (h == data_.end()) return 0;
  auto l = h->find(languageKey(language));
  return l == h->end() ? 0 : static_cast<int>(l->size());
}

std::string Texts::text(const std::string& key, int language) const {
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
