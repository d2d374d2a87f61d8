#include "display/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lockout {

namespace {

constexpr Clock::Micros kNever = std::numeric_limits<Clock::Micros>::max();

// `now` plus a delay in milliseconds, held at the end of time instead of
// wrapping round to the past: a delay too long, infinite or not a number
// never comes early. (A negative or NaN delay is no delay.)
Clock::Micros after(Clock::Micros now, double ms) {
  if (!(ms > 0)) return now;
  double micros = ms * 1000.0;
  if (micros >= static_cast<double>(kNever - now)) return kNever;
  return now + std::llround(micros);
}

}  // namespace

Clock::TimerId Clock::callLater(double delayMs, std::function<void()> fn) {
  timers_.push_back({after(now_, delayMs), nextId_, std::move(fn)});
  return nextId_++;
}

bool Clock::pending(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Clock::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Clock::advance(double ms) {
  const Micros end = after(now_, ms);
  for (;;) {
    auto next =
        std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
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
