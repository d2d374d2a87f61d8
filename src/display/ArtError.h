// Faults in art files: the message names the file and, where there is one,
// the line, so that an artist can go straight to the element.
#pragma once

#include <stdexcept>
#include <string>

namespace lockout {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  static ArtError at(const std::string& file, int line, const std::string& what) {
    return ArtError(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what);
  }
};

}  // namespace lockout
