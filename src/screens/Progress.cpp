#include "screens/Progress.h"

#include <cmath>
#include <optional>

namespace lockout {

namespace {

using Kind = Level::Input::Kind;

nlohmann::json toJson(const KeptInput& k) {
  const auto& in = k.input;
  switch (in.kind) {
    case Kind::Press: return {"p", k.atMs, in.at.x, in.at.y};
    case Kind::Select: return {"s", k.atMs, in.a};
    case Kind::Deselect: return {"d", k.atMs};
    case Kind::Combine: return {"c", k.atMs, in.a, in.b};
    case Kind::FinishBubble: return {"n", k.atMs};
  }
  return nullptr;
}

std::optional<KeptInput> fromJson(const nlohmann::json& j) {
  if (!j.is_array() || j.size() < 2 || !j[0].is_string() || !j[1].is_number()) return std::nullopt;
  // Coordinates may be any finite number; item ids must fit an int.
  for (size_t i = 1; i < j.size(); ++i)
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) return std::nullopt;
  auto id = [&](size_t i) { return j[i].is_number_integer() && std::abs(j[i].get<double>()) < 1e9; };
  if ((j[0] == "s" && j.size() == 3 && !id(2)) ||
      (j[0] == "c" && j.size() == 4 && (!id(2) || !id(3))))
    return std::nullopt;
  std::string tag = j[0].get<std::string>();
  KeptInput k;
  k.atMs = j[1].get<double>();
  auto n = [&](size_t i) { return j[i].get<double>(); };
  if (tag == "p" && j.size() == 4) k.input = {Kind::Press, {n(2), n(3)}};
  else if (tag == "s" && j.size() == 3) k.input = {Kind::Select, {}, static_cast<int>(n(2))};
  else if (tag == "d" && j.size() == 2) k.input = {Kind::Deselect};
  else if (tag == "c" && j.size() == 4) k.input = {Kind::Combine, {}, static_cast<int>(n(2)), static_cast<int>(n(3))};
  else if (tag == "n" && j.size() == 2) k.input = {Kind::FinishBubble};
  else return std::nullopt;
  return k;
}

}  // namespace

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
  if (auto l = a->find("level"); l != a->end() && l->is_number_integer())
    attempt.level = l->get<int>();
  if (auto c = a->find("check"); c != a->end() && c->is_string())
    attempt.check = c->get<std::string>();
  if (auto ins = a->find("inputs"); ins != a->end() && ins->is_array())
    for (const auto& one : *ins)
      if (auto kept = fromJson(one)) attempt.inputs.push_back(*kept);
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
    nlohmann::json inputs = nlohmann::json::array();
    for (const auto& kept : attempt.inputs) inputs.push_back(toJson(kept));
    nlohmann::json hints = nlohmann::json::object();
    for (const auto& [step, tiers] : attempt.hints) hints[std::to_string(step)] = tiers;
    p["attempt"] = {{"level", attempt.level}, {"inputs", inputs}, {"check", attempt.check}, {"hints", hints}};
  }
  data["progress"] = p;
}

}  // namespace lockout
