#include "screens/Progress.h"

namespace lockout {

void Progress::load(const nlohmann::json& data) {
  won_.clear();
  attempt = {};
  auto p = data.find("progress");
  if (p == data.end() || !p->is_object()) return;
  if (auto w = p->find("won"); w != p->end() && w->is_array())
    for (const auto& n : *w)
      if (n.is_number_integer()) won_.insert(n.get<int>());
  auto a = p->find("attempt");
  if (a == p->end() || !a->is_object()) return;
  attempt.level = a->value("level", 0);
  attempt.check = a->value("check", "");
  if (auto ps = a->find("presses"); ps != a->end() && ps->is_array())
    for (const auto& one : *ps)
      if (one.is_array() && one.size() == 3 && one[0].is_number() && one[1].is_number() && one[2].is_number())
        attempt.presses.push_back({one[0].get<double>(), one[1].get<double>(), one[2].get<double>()});
  if (auto h = a->find("hints"); h != a->end() && h->is_object())
    for (const auto& [step, tiers] : h->items())
      if (tiers.is_number_integer()) {
        try {
          attempt.hints[std::stoi(step)] = tiers.get<int>();
        } catch (const std::exception&) {
        }
      }
}

void Progress::save(nlohmann::json& data) const {
  nlohmann::json p = nlohmann::json::object();
  p["won"] = nlohmann::json(std::vector<int>(won_.begin(), won_.end()));
  if (attempt.level > 0) {
    nlohmann::json presses = nlohmann::json::array();
    for (const auto& press : attempt.presses) presses.push_back({press.x, press.y, press.atMs});
    nlohmann::json hints = nlohmann::json::object();
    for (const auto& [step, tiers] : attempt.hints) hints[std::to_string(step)] = tiers;
    p["attempt"] = {{"level", attempt.level}, {"presses", presses}, {"check", attempt.check}, {"hints", hints}};
  }
  data["progress"] = p;
}

}  // namespace lockout
