#include "display/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace lockout {

Fd::~Fd() {
  if (fd >= 0) ::close(fd);
}

namespace {

// A descriptor of `path` opened with `flags` only when it is a regular file;
// O_NONBLOCK keeps a pipe from holding the open up until a writer comes.
int openPlain(const std::filesystem::path& path, int flags) {
  Fd fd{::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600)};
  if (fd.fd < 0) {
    // A link is ELOOP; a pipe without a reader is ENXIO; a folder is EISDIR.
    if (errno == ELOOP || errno == ENXIO || errno == EISDIR) errno = EINVAL;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd.fd, &st) != 0) return -1;
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return -1;
  }
  // Writes wait for the disk as usual; only the open had to be kept from waiting.
  int keep = ::fcntl(fd.fd, F_GETFL);
  if (keep >= 0) ::fcntl(fd.fd, F_SETFL, keep & ~O_NONBLOCK);
  return fd.release();
}

}  // namespace

PlainRead readPlainFile(const std::filesystem::path& path, std::size_t most, Links links) {
  PlainRead out;
  int nofollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  Fd fd{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | nofollow)};
  if (fd.fd < 0) {
    out.error = errno;
    out.kind = errno == ENOENT || errno == ENOTDIR ? PlainRead::Kind::Missing
               : errno == ELOOP || errno == ENXIO  ? PlainRead::Kind::NotAFile
                                                   : PlainRead::Kind::Unreadable;
    return out;
  }
  struct stat st {};
  if (::fstat(fd.fd, &st) != 0) {
    out.error = errno;
    out.kind = PlainRead::Kind::Unreadable;
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.kind = PlainRead::Kind::NotAFile;
    return out;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > most) {
    out.kind = PlainRead::Kind::TooLarge;
    return out;
  }
  out.text.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = errno;
      out.kind = PlainRead::Kind::Unreadable;
      out.text.clear();
      return out;
    }
    if (n == 0) break;
    out.text.append(buf, static_cast<std::size_t>(n));
    if (out.text.size() > most) {  // it grew while being read
      out.kind = PlainRead::Kind::TooLarge;
      out.text.clear();
      return out;
    }
  }
  out.kind = PlainRead::Kind::Ok;
  return out;
}

int openPlainForAppend(const std::filesystem::path& path) {
  return openPlain(path, O_WRONLY | O_CREAT | O_APPEND);
}

int openPlainForUpdate(const std::filesystem::path& path) {
  return openPlain(path, O_RDWR | O_CREAT);
}

}  // namespace lockout
