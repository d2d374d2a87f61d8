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
  TimerId id = leader_ ? leader_->nextId_++ : nextId_++;
  timers_.push_back({after(now_, delayMs), id, std::move(fn)});
  return id;
}

bool Clock::pending(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Clock::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

std::vector<Clock::Timer>::iterator Clock::nextTimer() {
  return std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.id < b.id;
  });
}

void Clock::advance(double ms) {
  // Time from outside moves on only forwards, and by no more than a year at
  // a time, so that the clock's count of microseconds never overflows.
  constexpr double kLongestMs = 365.0 * 24 * 3600 * 1000;
  if (std::isnan(ms)) return;
  const Micros step = std::llround(std::clamp(ms, 0.0, kLongestMs) * 1000.0);
  const Micros end = now_ + step;
  for (;;) {
    // The follower is looked up afresh each time: a timer may close the room it belongs to.
    Clock* f = follower_;
    const Micros offset = f ? f->now_ - now_ : 0;
    auto mine = nextTimer();
    auto theirs = f ? f->nextTimer() : decltype(mine){};
    const bool haveMine = mine != timers_.end() && mine->due <= end;
    const bool haveTheirs = f && theirs != f->timers_.end() && theirs->due - offset <= end;
    if (!haveMine && !haveTheirs) break;
    const bool takeTheirs =
        haveTheirs && (!haveMine || theirs->due - offset < mine->due ||
                       (theirs->due - offset == mine->due && theirs->id < mine->id));
    std::vector<Timer>& from = takeTheirs ? f->timers_ : timers_;
    auto at = takeTheirs ? theirs : mine;
    Timer t = std::move(*at);
    from.erase(at);
    now_ = std::max(now_, takeTheirs ? t.due - offset : t.due);
    if (f) f->now_ = now_ + offset;
    t.fn();
  }
  if (follower_) follower_->now_ += end - now_;
  now_ = end;
}

std::optional<Clock::Micros> Clock::untilNext() const {
  std::optional<Micros> due;
  for (const auto& t : timers_) due = due ? std::min(*due, t.due - now_) : t.due - now_;
  if (follower_)
    if (auto theirs = follower_->untilNext()) due = due ? std::min(*due, *theirs) : *theirs;
  if (!due) return std::nullopt;
  return std::max<Micros>(0, *due);
}

void Clock::follow(Clock& follower) {
  if (follower_) follower_->leader_ = nullptr;
  follower_ = &follower;
  follower.leader_ = this;
}

void Clock::unfollow(Clock& follower) {
  if (follower_ != &follower) return;
  follower_ = nullptr;
  follower.leader_ = nullptr;
}

}  // namespace lockout
