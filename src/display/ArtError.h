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
    std::string message = file;
    if (line > 0) message.append(":").append(std::to_string(line));
    message.append(": ").append(what);
    return ArtError(message);
  }
};

}  // namespace lockout
