#include "app/web/LocalStore.h"

#include <emscripten.h>

#include <cstdlib>

// localStorage may be missing or refuse (private windows, a full quota):
// every call is guarded, and a refused write keeps the old text.
// clang-format off
EM_JS(char*, lockout_local_read, (), {
  let text = null;
  try {
    text = window.localStorage.getItem("lockout.store");
  } catch (e) {
    console.warn("lockout: the store cannot be read", e);
  }
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});

EM_JS(int, lockout_local_write, (const char* text), {
  try {
    window.localStorage.setItem("lockout.store", UTF8ToString(text));
    return 1;
  } catch (e) {
    console.warn("lockout: the store was not written", e);
    return 0;
  }
});

EM_JS(void, lockout_local_aside, (const char* why), {
  try {
    const s = window.localStorage;
    s.setItem("lockout.store.aside", s.getItem("lockout.store") || "");
    s.setItem("lockout.store.aside.why", UTF8ToString(why));
    s.removeItem("lockout.store");
    console.warn("lockout: the store was set aside: " + UTF8ToString(why));
  } catch (e) {
    console.warn("lockout: the store could not be set aside", e);
  }
});
// clang-format on

namespace lockout {

std::optional<std::string> LocalStoreBackend::read() {
  char* text = lockout_local_read();
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

bool LocalStoreBackend::write(const std::string& text) {
  return lockout_local_write(text.c_str()) != 0;
}

void LocalStoreBackend::setAside(const std::string& why) {
  lockout_local_aside(why.c_str());
}

}  // namespace lockout
