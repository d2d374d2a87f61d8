// Files that the game reads are plain files or nothing: a pipe, a device, a
// socket or a folder in their place is refused at once, without waiting on
// it or reading from it, and a file larger than the reader allows is not
// read at all. The store's folder follows no links either, so that nothing
// planted there can send the game's reads or writes elsewhere.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

namespace lockout {

// A descriptor closed on every way out.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
  int release() { return std::exchange(fd, -1); }
};

enum class Links { Follow, Refuse };

struct PlainRead {
  enum class Kind {
    Ok,
    Missing,     // nothing of that name
    NotAFile,    // a folder, a pipe, a device, or a link where links are refused
    TooLarge,    // more than the reader allows
    Unreadable,  // there, but it cannot be opened or read (no permission, an I/O error)
  };
  Kind kind = Kind::Missing;
  std::string text;
  int error = 0;  // errno of a failed open or read
};

// Reads the whole of `path` when it is a regular file of at most `most` bytes.
PlainRead readPlainFile(const std::filesystem::path& path, std::size_t most, Links links);

// Opens `path` for writing at its end, creating it (mode 0600) when missing,
// never through a link and only when it is a regular file. Returns the
// descriptor, or -1 with errno set (EINVAL for something that is not a file).
int openPlainForAppend(const std::filesystem::path& path);

// The same for reading and writing in place (a lock file, say).
int openPlainForUpdate(const std::filesystem::path& path);

}  // namespace lockout
