#include "display/Clock.h"

#include <algorithm>
#include <cmath>

namespace lockout {

Clock::TimerId Clock::callLater(double delayMs, std::function<void()> fn) {
  Micros delay = std::max<Micros>(0, std::llround(delayMs * 1000.0));
  timers_.push_back({now_ + delay, nextId_, std::move(fn)});
  return nextId_++;
}

void Clock::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Clock::advance(double ms) {
  // Time from outside moves on only forwards, and by no more than a year at
  // a time, so that the clock's count of microseconds never overflows.
  constexpr double kLongestMs = 365.0 * 24 * 3600 * 1000;
  if (std::isnan(ms)) return;
  const Micros end = now_ + std::llround(std::clamp(ms, 0.0, kLongestMs) * 1000.0);
  for (;;) {
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    if (next == timers_.end() || next->due > end) break;
    Timer t = std::move(*next);
    timers_.erase(next);
    now_ = std::max(now_, t.due);
    t.fn();
  }
  now_ = end;
}

std::optional<Clock::Micros> Clock::untilNext() const {
  if (timers_.empty()) return std::nullopt;
  Micros due = timers_.front().due;
  for (const auto& t : timers_) due = std::min(due, t.due);
  return std::max<Micros>(0, due - now_);
}

}  // namespace lockout
