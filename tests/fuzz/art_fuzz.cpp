// The art loader on any bytes: each either loads, and can be made into clips
// and written back, or fails with an ArtError that names the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/ArtDocument.h"
#include "display/ArtError.h"
#include "display/Clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lockout;
  const std::string name = "fuzzed.svg";
  try {
    auto doc = ArtDocument::parse(std::string(reinterpret_cast<const char*>(data), size), name);
    Clip scene("scene");
    doc->instantiate(scene, doc);
    for (const auto& c : scene.children()) {
      c->gotoFrame(c->frameCount());
      (void)c->hitArea();
    }
    std::string out;
    doc->writeContent(out, [&](int i) { return scene.children()[static_cast<size_t>(i)].get(); });
    for (int i = 0; i < static_cast<int>(doc->elements().size()); ++i) doc->writeElement(out, i);
  } catch (const ArtError& e) {
    if (std::string(e.what()).rfind(name + ":", 0) != 0) {
      std::fprintf(stderr, "an art error that names no file: %s\n", e.what());
      std::abort();
    }
  }
  return 0;
}
