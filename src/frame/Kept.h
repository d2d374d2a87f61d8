// State a room keeps outside its pieces: a scene's own flags, a mechanic's
// entry, the overlay's bubble. Declared as `Kept<T>`, a value lists itself
// with its owner (a scene, a mechanic, the level or its overlay) as it is
// made, so that the room's key holds it without anyone remembering to add it:
//
//   lockout::Kept<bool> flag{*this, true};  // the welcome bubble, once
//
// Whatever decides what a later press does is declared so. What only shows
// (a word in the player's language, a picture) is not: two rooms that differ
// only in it are the same room.
#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lockout {

// Takes a kept value word by word: the room's key hashes them, the random
// player's report writes them out.
class StateWriter {
 public:
  virtual void add(std::uint64_t value) = 0;
  virtual void add(std::string_view text) = 0;

 protected:
  ~StateWriter() = default;
};

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
void writeState(StateWriter& w, T value) {
  w.add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}
inline void writeState(StateWriter& w, const std::string& text) {
  w.add(std::string_view(text));
}
template <class T>
void writeState(StateWriter& w, const std::optional<T>& value);
template <class A, class B>
void writeState(StateWriter& w, const std::pair<A, B>& value);
template <class T>
void writeState(StateWriter& w, const std::vector<T>& values);
template <class T>
void writeState(StateWriter& w, const std::deque<T>& values);
template <class T>
void writeState(StateWriter& w, const std::set<T>& values);
template <class K, class V>
void writeState(StateWriter& w, const std::map<K, V>& values);

template <class Range>
void writeEach(StateWriter& w, const Range& values) {
  w.add(static_cast<std::uint64_t>(values.size()));
  for (const auto& v : values) writeState(w, v);
}
template <class T>
void writeState(StateWriter& w, const std::optional<T>& value) {
  w.add(std::uint64_t{value.has_value()});
  if (value) writeState(w, *value);
}
template <class A, class B>
void writeState(StateWriter& w, const std::pair<A, B>& value) {
  writeState(w, value.first);
  writeState(w, value.second);
}
template <class T>
void writeState(StateWriter& w, const std::vector<T>& values) {
  writeEach(w, values);
}
template <class T>
void writeState(StateWriter& w, const std::deque<T>& values) {
  writeEach(w, values);
}
template <class T>
void writeState(StateWriter& w, const std::set<T>& values) {
  writeEach(w, values);
}
template <class K, class V>
void writeState(StateWriter& w, const std::map<K, V>& values) {
  writeEach(w, values);
}

class KeptBase;

// What keeps state: its kept values, in the order of their declaration.
class StateOwner {
 public:
  StateOwner() = default;
  // A kept value lists its own address: an owner is never copied or moved.
  StateOwner(const StateOwner&) = delete;
  StateOwner& operator=(const StateOwner&) = delete;

  const std::vector<const KeptBase*>& keptValues() const { return kept_; }
  void writeKept(StateWriter& w) const;

 protected:
  ~StateOwner() = default;

 private:
  friend class KeptBase;
  std::vector<const KeptBase*> kept_;
};

class KeptBase {
 public:
  virtual void write(StateWriter& w) const = 0;
  KeptBase(const KeptBase&) = delete;
  KeptBase& operator=(const KeptBase&) = delete;

 protected:
  explicit KeptBase(StateOwner& owner) { owner.kept_.push_back(this); }
  ~KeptBase() = default;
};

inline void StateOwner::writeKept(StateWriter& w) const {
  w.add(static_cast<std::uint64_t>(kept_.size()));
  for (const KeptBase* k : kept_) k->write(w);
}

template <class T>
class Kept final : public KeptBase {
 public:
  explicit Kept(StateOwner& owner, T initial = T{}) : KeptBase(owner), value_(std::move(initial)) {}
  ~Kept() = default;

  Kept& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  friend bool operator==(const Kept& a, const T& b) { return a.value_ == b; }
  // A kept list reads as the list; it changes through `->` or `*`.
  auto begin() const requires requires(const T& t) { t.begin(); }
  { return value_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); }
  { return value_.end(); }
  auto size() const requires requires(const T& t) { t.size(); }
  { return value_.size(); }
  bool empty() const requires requires(const T& t) { t.empty(); }
  { return value_.empty(); }

  void write(StateWriter& w) const override { writeState(w, value_); }

 private:
  T value_;
};

}  // namespace lockout
