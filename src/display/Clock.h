// The game's own clock. Timers and delayed calls run on it, on the one event
// thread. Front ends advance it from real time; tests and the headless player
// advance it only when told, so a minute-long reward is tested in microseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lockout {

class Clock {
 public:
  using Micros = std::int64_t;
  using TimerId = std::uint64_t;

  Micros now() const { return now_; }
  // Runs `fn` once, `delayMs` milliseconds from now (fractions allowed).
  TimerId callLater(double delayMs, std::function<void()> fn);
  void cancel(TimerId id);
  // Moves time forward, firing every timer that falls due, in due order
  // (ties in the order they were set). A timer set by a firing timer fires
  // in the same call if it falls due within it.
  void advance(double ms);
  // Microseconds until the next timer is due, if any; front ends sleep that long.
  std::optional<Micros> untilNext() const;
  bool idle() const { return timers_.empty() && (!follower_ || follower_->idle()); }

  // A clock of its own that moves whenever this one does (a room's, beside
  // the game's): its timers fire among this one's in due order, as if they
  // were on one clock, but it can also be moved alone, as a resumed room is
  // when its kept presses are played again, without moving this clock and
  // what waits on it. One follower at a time; `unfollow` leaves any other.
  void follow(Clock& follower);
  void unfollow(Clock& follower);

 private:
  struct Timer {
    Micros due;
    TimerId id;
    std::function<void()> fn;
  };
  std::vector<Timer>::iterator nextTimer();
  Micros now_ = 0;
  TimerId nextId_ = 1;
  std::vector<Timer> timers_;
  Clock* follower_ = nullptr;
  Clock* leader_ = nullptr;  // whose numbers this clock's timers take, to keep ties in order
};

}  // namespace lockout
