#include "display/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace lockout {

namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One voice of a cue. For tones `from` and `to` are the pitch at the start and
// at the end (Hz); for noise they are the cut-off of its low-pass filter, so a
// low cut-off thumps and a high one hisses.
struct Part {
  Wave wave;
  double start;   // seconds into the cue
  double length;  // seconds
  double from, to;
  double gain;
  double attack = 0.004;  // seconds to full loudness; then it dies away
};

using Recipe = std::vector<Part>;

const std::map<std::string_view, Recipe>& recipes() {
  static const std::map<std::string_view, Recipe> table = {
      // Buttons of the shell and of the puzzles: dry and short.
      {"click_ui", {{Wave::Sine, 0, 0.045, 1250, 1100, 0.5}}},
      {"click_num",
       {{Wave::Square, 0, 0.035, 880, 860, 0.25}, {Wave::Noise, 0, 0.015, 6000, 3000, 0.3}}},
      {"click_object",
       {{Wave::Noise, 0, 0.09, 700, 250, 0.7}, {Wave::Sine, 0, 0.08, 230, 150, 0.5}}},
      // A tap that changes nothing: a soft, low knock, quieter than any click.
      {"nothing",
       {{Wave::Sine, 0, 0.09, 310, 230, 0.28, 0.006}, {Wave::Noise, 0, 0.03, 900, 500, 0.06}}},
      // A tap on a locked thing: a short metal rattle, three quick clicks of
      // a latch that does not give, over a dull knock.
      {"locked",
       {{Wave::Noise, 0, 0.03, 5200, 2600, 0.5, 0.001},
        {Wave::Square, 0, 0.025, 1750, 1550, 0.1, 0.001},
        {Wave::Noise, 0.055, 0.03, 4600, 2300, 0.45, 0.001},
        {Wave::Square, 0.055, 0.025, 1650, 1450, 0.09, 0.001},
        {Wave::Noise, 0.11, 0.045, 3800, 1600, 0.4, 0.001},
        {Wave::Sine, 0.11, 0.09, 190, 120, 0.35, 0.002}}},
      // Success: two rising bell notes; the way out: a bright arpeggio.
      {"ok", {{Wave::Sine, 0, 0.16, 660, 660, 0.45}, {Wave::Sine, 0.1, 0.3, 990, 990, 0.45}}},
      {"open",
       {{Wave::Triangle, 0, 0.14, 523, 523, 0.4},
        {Wave::Triangle, 0.09, 0.14, 659, 659, 0.4},
        {Wave::Triangle, 0.18, 0.14, 784, 784, 0.4},
        {Wave::Triangle, 0.27, 0.4, 1047, 1047, 0.45}}},
      // The one-off cues, each after what it names.
      {"do_screw",
       {{Wave::Triangle, 0, 0.16, 1500, 900, 0.35}, {Wave::Noise, 0, 0.16, 3000, 1500, 0.25}}},
      {"broken_pig",
       {{Wave::Noise, 0, 0.35, 5000, 800, 0.8, 0.002},
        {Wave::Sine, 0.03, 0.12, 2600, 2500, 0.25},
        {Wave::Sine, 0.09, 0.14, 3150, 3050, 0.2},
        {Wave::Sine, 0.16, 0.12, 2300, 2250, 0.2}}},
      {"wall", {{Wave::Noise, 0, 0.35, 200, 90, 0.9, 0.003}, {Wave::Sine, 0, 0.3, 85, 45, 0.6}}},
      {"gas", {{Wave::Noise, 0, 0.7, 9000, 7000, 0.45, 0.12}}},
      {"water",
       {{Wave::Sine, 0, 0.07, 380, 900, 0.35},
        {Wave::Sine, 0.09, 0.07, 450, 1000, 0.3},
        {Wave::Sine, 0.17, 0.07, 350, 850, 0.3},
        {Wave::Sine, 0.26, 0.08, 420, 980, 0.28},
        {Wave::Noise, 0, 0.35, 1200, 900, 0.15, 0.05}}},
      {"oven", {{Wave::Sine, 0, 0.8, 1320, 1320, 0.45}, {Wave::Sine, 0, 0.5, 2640, 2640, 0.15}}},
      {"balloon",
       {{Wave::Noise, 0, 0.06, 8000, 2000, 1.0, 0.001}, {Wave::Sine, 0, 0.1, 320, 90, 0.5}}},
      {"car",
       {{Wave::Saw, 0, 0.6, 65, 115, 0.35, 0.05},
        {Wave::Noise, 0, 0.6, 300, 500, 0.3, 0.05},
        {Wave::Square, 0.45, 0.15, 440, 440, 0.12}}},
  };
  return table;
}

constexpr double kTwoPi = 6.283185307179586;

double wave(Wave w, double phase) {
  double x = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTwoPi * x);
    case Wave::Square:
      return x < 0.5 ? 0.8 : -0.8;
    case Wave::Triangle:
      return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    case Wave::Saw:
      return 2 * x - 1;
    case Wave::Noise:
      break;
  }
  return 0;
}

// Loud at once (or after the attack), then a soft fall to silence at the end.
double envelope(double t, const Part& p) {
  if (t < p.attack) return t / p.attack;
  double rest = 1 - (t - p.attack) / std::max(1e-6, p.length - p.attack);
  return rest <= 0 ? 0 : rest * rest;
}

void addPart(std::vector<float>& out, const Part& p, int rate, std::uint32_t& seed) {
  const size_t first = static_cast<size_t>(p.start * rate);
  const size_t count = static_cast<size_t>(p.length * rate);
  double phase = 0, filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / rate;
    double f = p.from + (p.to - p.from) * (t / p.length);
    double v;
    if (p.wave == Wave::Noise) {
      seed = seed * 1664525u + 1013904223u;  // the same noise on every run
      double white = static_cast<double>(seed >> 8) / (1 << 23) - 1.0;
      filtered += (1 - std::exp(-kTwoPi * f / rate)) * (white - filtered);
      v = filtered;
    } else {
      v = wave(p.wave, phase);
      phase += f / rate;
    }
    out[first + i] += static_cast<float>(v * p.gain * envelope(t, p));
  }
}

}  // namespace

const std::vector<std::string_view>& cueNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const auto& [name, recipe] : recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

std::vector<float> synthesize(std::string_view cue, int rate) {
  auto it = recipes().find(cue);
  if (it == recipes().end() || rate <= 0) return {};
  double end = 0;
  for (const Part& p : it->second) end = std::max(end, p.start + p.length);
  std::vector<float> out(static_cast<size_t>(end * rate) + 1, 0.0f);
  std::uint32_t seed = 12345;
  for (const Part& p : it->second) addPart(out, p, rate, seed);
  // Voices that meet may add up past full scale: bring the whole cue down.
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  if (peak > 0.9f)
    for (float& s : out) s *= 0.9f / peak;
  return out;
}

}  // namespace lockout
