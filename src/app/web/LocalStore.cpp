#include "app/web/LocalStore.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

// localStorage may be missing or refuse (private windows, a full quota):
// every call is guarded, and a refused write keeps the old text. Results:
// 0 done, 1 the storage is full, 2 another tab owns the store, 3 failed.
// clang-format off
EM_JS(char*, lockout_local_get, (const char* key), {
  let text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    console.warn("lockout: the store cannot be read", e);
  }
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});

// The numbers of the log's keys, oldest first, as "0 1 2". (An EM_JS body
// passes through a C string, which drops a backslash before "." or "d": the
// patterns here are written without them.)
EM_JS(char*, lockout_local_log_keys, (), {
  const numbers = [];
  try {
    const s = window.localStorage;
    for (let i = 0; i < s.length; ++i) {
      const m = /^lockout[.]log[.]([0-9]+)$/.exec(s.key(i));
      if (m) numbers.push(Number(m[1]));
    }
  } catch (e) {
    console.warn("lockout: the store's log cannot be read", e);
  }
  numbers.sort((a, b) => a - b);
  const text = numbers.join(" ");
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});

EM_JS(void, lockout_local_claim, (const char* tab), {
  try {
    window.localStorage.setItem("lockout.owner", UTF8ToString(tab));
  } catch (e) {
    console.warn("lockout: the store cannot be claimed", e);
  }
});

EM_JS(int, lockout_local_owned, (const char* tab), {
  try {
    const owner = window.localStorage.getItem("lockout.owner");
    return owner === null || owner === UTF8ToString(tab) ? 1 : 0;
  } catch (e) {
    return 1;
  }
});

EM_JS(int, lockout_local_set, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 0;
  } catch (e) {
    console.warn("lockout: the store was not written", e);
    return e && (e.name === "QuotaExceededError" || e.code === 22 || e.code === 1014) ? 1 : 3;
  }
});

// Removes the log's keys, returning what they held, one line each.
EM_JS(char*, lockout_local_take_log, (), {
  const lines = [];
  try {
    const s = window.localStorage;
    const keys = [];
    for (let i = 0; i < s.length; ++i)
      if (/^lockout[.]log[.][0-9]+$/.test(s.key(i))) keys.push(s.key(i));
    keys.sort((a, b) => Number(a.slice(12)) - Number(b.slice(12)));
    for (const k of keys) {
      lines.push(s.getItem(k));
      s.removeItem(k);
    }
  } catch (e) {
    console.warn("lockout: the store's log could not be emptied", e);
  }
  const text = lines.join("\n");
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});

// Copies the store and its log under keys of their own, then removes them;
// on a refusal (a full quota) the copy is taken back and the store is left
// whole where it is.
EM_JS(char*, lockout_local_aside, (const char* why), {
  let key = null;
  try {
    const s = window.localStorage;
    const logKeys = [];
    for (let i = 0; i < s.length; ++i)
      if (/^lockout[.]log[.][0-9]+$/.test(s.key(i))) logKeys.push(s.key(i));
    logKeys.sort((a, b) => Number(a.slice(12)) - Number(b.slice(12)));
    let text = s.getItem("lockout.store") || "";
    for (const k of logKeys) text += "\n" + s.getItem(k);
    key = "lockout.store.aside." + Date.now();
    for (let n = 2; s.getItem(key) !== null; ++n) key = "lockout.store.aside." + Date.now() + "-" + n;
    s.setItem(key, text);
    s.setItem(key + ".why", UTF8ToString(why));
    s.removeItem("lockout.store");
    for (const k of logKeys) s.removeItem(k);
    console.warn("lockout: the store was set aside as " + key + ": " + UTF8ToString(why));
  } catch (e) {
    console.warn("lockout: the store could not be set aside, so it is left in place", e);
    try {
      if (key !== null && window.localStorage.getItem("lockout.store") !== null) {
        window.localStorage.removeItem(key);
        window.localStorage.removeItem(key + ".why");
      }
    } catch (e2) {
    }
    return 0;
  }
  const size = lengthBytesUTF8(key) + 1;
  const p = _malloc(size);
  stringToUTF8(key, p, size);
  return p;
});
// clang-format on

namespace lockout {

namespace {

std::optional<std::string> taken(char* p) {
  if (!p) return std::nullopt;
  std::string out(p);
  std::free(p);
  return out;
}

StoreResult resultOf(int code) {
  switch (code) {
    case 0:
      return StoreResult::Ok;
    case 1:
      return StoreResult::Full;
    case 2:
      return StoreResult::InUse;
    default:
      return StoreResult::Failed;
  }
}

}  // namespace

LocalStoreBackend::LocalStoreBackend() {
  tab_ = std::to_string(emscripten_get_now()) + "-" + std::to_string(std::rand());
}

StoreBackend::Stored LocalStoreBackend::read() {
  // Opening takes the store over: the tab that had it reads that it no
  // longer does, and saves no more.
  lockout_local_claim(tab_.c_str());
  Stored out;
  out.text = taken(lockout_local_get("lockout.store"));
  if (out.text && out.text->size() > kMostBytes) {
    out.text.reset();
    out.unreadable = StoreProblem::TooLarge;
    return out;
  }
  std::string numbers = taken(lockout_local_log_keys()).value_or("");
  size_t at = 0;
  while (at < numbers.size()) {
    size_t end = numbers.find(' ', at);
    if (end == std::string::npos) end = numbers.size();
    std::string n = numbers.substr(at, end - at);
    at = end + 1;
    if (auto line = taken(lockout_local_get(("lockout.log." + n).c_str())))
      out.changes.push_back(*line);
    nextLine_ = std::max(nextLine_, std::atoi(n.c_str()) + 1);
  }
  return out;
}

bool LocalStoreBackend::inUse() const {
  return lockout_local_owned(tab_.c_str()) == 0;
}

StoreResult LocalStoreBackend::write(const std::string& text) {
  if (inUse()) return StoreResult::InUse;
  StoreResult r = resultOf(lockout_local_set("lockout.store", text.c_str()));
  if (r != StoreResult::Ok) return r;
  // The changes are in the text now; lines left by a tab closed halfway
  // belong to the older text and are not replayed.
  std::free(lockout_local_take_log());
  nextLine_ = 0;
  return r;
}

StoreResult LocalStoreBackend::append(const std::string& line) {
  if (inUse()) return StoreResult::InUse;
  std::string key = "lockout.log." + std::to_string(nextLine_);
  StoreResult r = resultOf(lockout_local_set(key.c_str(), line.c_str()));
  if (r == StoreResult::Ok) ++nextLine_;
  return r;
}

std::optional<std::string> LocalStoreBackend::setAside(StoreProblem why) {
  if (inUse()) return std::nullopt;
  auto kept = taken(lockout_local_aside(describe(why)));
  if (kept) nextLine_ = 0;
  return kept;
}

}  // namespace lockout
