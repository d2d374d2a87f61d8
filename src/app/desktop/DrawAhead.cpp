/*
 * Hands drawings to one worker thread and collects the pixels for another thread to take. Asking
 * replaces the queue and wakes the worker, which rasterizes with the mutex released and then files
 * the result. That mutex guards the queue, the results, the drawing under way, the generation and
 * the stop flag.
 */
#include "app/desktop/DrawAhead.h"

#include <exception>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace lockout::desktop {

DrawAhead::DrawAhead(std::function<void()> ready) : ready_(std::move(ready)) {}

DrawAhead::~DrawAhead() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void DrawAhead::ask(std::vector<std::shared_ptr<const Drawing>> drawings) {
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    // Compares pointers, not keys: only the very same Drawing object is recognised as under way.
    for (auto& d : drawings)
      if (d != drawing_) queue_.push_back(std::move(d));
    if (!worker_.joinable() && !queue_.empty()) worker_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

void DrawAhead::drop() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  done_.clear();
  ++generation_;
}

std::vector<Drawn> DrawAhead::take() {
  std::lock_guard lock(mutex_);
  // Leaving the list empty also makes the next finished drawing call ready_ again.
  return std::exchange(done_, {});
}

bool DrawAhead::busy() const {
  std::lock_guard lock(mutex_);
  return drawing_ != nullptr || !queue_.empty();
}

void DrawAhead::work() {
#if defined(__linux__)
  // The frame the player waits for comes first: this thread yields to it.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    std::shared_ptr<const Drawing> d = std::move(queue_.front());
    queue_.pop_front();
    // A drop during the drawing moves the counter on, say from 3 to 4, so the mismatch below
    // discards the result.
    const unsigned long generation = generation_;
    drawing_ = d;
    lock.unlock();

    Drawn out{d->key, {}, false};
    try {
      out.bitmap = rasterize(d->defs, d->content, d->region, d->scale);
    } catch (const std::exception&) {
      out.failed = true;
    }

    lock.lock();
    drawing_.reset();
    if (generation != generation_ || stop_) continue;
    // One call wakes the taker for everything drawn until it takes it.
    const bool first = done_.empty();
    done_.push_back(std::move(out));
    if (first && ready_) {
      // Released so that ready_ may call take or busy, which lock the same mutex, without
      // deadlock.
      lock.unlock();
      ready_();
      lock.lock();
    }
  }
}

}  // namespace lockout::desktop
