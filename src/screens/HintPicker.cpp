#include "screens/HintPicker.h"

#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

const nlohmann::json* stepData(Level& level, int step) {
  const auto& data = level.texts().raw();
  auto steps = data.find("steps");
  if (steps == data.end() || !steps->is_array() || step >= static_cast<int>(steps->size())) return nullptr;
  return &(*steps)[static_cast<size_t>(step)];
}

bool holds(Level& level, const nlohmann::json& when) {
  if (!when.is_object()) return false;
  int scene = when.value("scene", -1);
  std::string piece = when.value("piece", "");
  if (scene < 0 || scene >= level.sceneCount() || piece.empty()) return false;
  Clip* c = level.returnScene(scene).child(piece);
  bool shown = c && c->visible();
  if (shown != when.value("shown", true)) return false;
  // "notOn": the condition holds only while the player is elsewhere.
  if (auto away = when.find("notOn"); away != when.end() && away->is_number_integer())
    return level.currentIndex() != away->get<int>();
  return true;
}

}  // namespace

bool stepOutOfReach(Level& level, int step) {
  const nlohmann::json* d = stepData(level, step);
  if (!d || !d->is_object()) return false;
  if (d->value("never", false)) return true;
  auto lost = d->find("lostWhen");
  if (lost == d->end()) return false;
  if (lost->is_array()) {
    for (const auto& w : *lost)
      if (holds(level, w)) return true;
    return false;
  }
  return holds(level, *lost);
}

std::optional<int> stepToHint(Level& level) {
  int count = level.texts().hintCount(1);
  for (int step = 0; step < count; ++step) {
    if (level.answers().count(step)) continue;
    if (stepOutOfReach(level, step)) continue;
    return step;
  }
  return std::nullopt;
}

}  // namespace lockout
