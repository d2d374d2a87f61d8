// The texts' JSON on any bytes: it is refused with a message naming the file,
// or taken whole, and then every text the game reads from it (bubbles, hints
// of every step, the shell's texts, in both languages) reads without a throw.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "frame/Texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lockout;
  std::string text(reinterpret_cast<const char*>(data), size);
  Texts texts;
  try {
    texts = Texts::parse(text, "level99.json");
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).rfind("level99.json: ", 0) != 0) std::abort();
    return 0;
  }
  for (int language : {1, 2, 7}) {
    for (int bubble = 0; bubble < 4; ++bubble) texts.bubble(bubble, language);
    int count = texts.hintCount(language);
    for (int step = -1; step <= count; ++step) texts.hint(step, language);
    for (const char* key : {"menu.play", "hints.none", "", "win.escaped"})
      texts.text(key, language);
  }
  if (auto b = texts.raw().find("bubbles"); b != texts.raw().end())
    for (const auto& [number, lines] : b->items()) texts.bubble(std::atoi(number.c_str()), 1);
  return 0;
}
