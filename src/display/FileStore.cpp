#include "display/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace lockout {

namespace fs = std::filesystem;

FileStoreBackend::FileStoreBackend(fs::path dir) : dir_(std::move(dir)) {}

std::optional<std::string> FileStoreBackend::read() {
  std::ifstream in(file(), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

// Closes the temporary file on every way out of a write.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

}  // namespace

bool FileStoreBackend::write(const std::string& text) {
  const fs::path tmp = dir_ / "store.json.tmp";
  auto fail = [&](const char* what, int error) {
    ::unlink(tmp.c_str());
    if (!warned_)
      std::cerr << "lockout: could not save " << file().string() << ": " << what << ": "
                << std::strerror(error) << " (the game goes on; later saves are tried quietly)\n";
    warned_ = true;
    return false;
  };
  std::error_code ec;
  fs::create_directories(dir_, ec);
  Fd fd;
  fd.fd = failing(Step::Create)
              ? (errno = EACCES, -1)
              : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd.fd < 0) return fail("cannot create the temporary file", errno);
  if (failing(Step::Write)) {
    // A disk that fills halfway: half of the text goes out, then the write fails.
    if (::write(fd.fd, text.data(), text.size() / 2) < 0) return fail("write failed", errno);
    return fail("write failed", ENOSPC);
  }
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd.fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("write failed", n < 0 ? errno : ENOSPC);
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (failing(Step::Sync) ? (errno = EIO, true) : ::fsync(fd.fd) != 0)
    return fail("fsync failed", errno);
  // close reports what a network disk could not write.
  if (failing(Step::Close) ? (errno = EIO, true) : ::close(fd.release()) != 0)
    return fail("close failed", errno);
  if (failing(Step::Rename) ? (errno = EACCES, true) : ::rename(tmp.c_str(), file().c_str()) != 0)
    return fail("rename failed", errno);
  // Make the rename itself durable; the new text is in place already.
  if (!failing(Step::SyncFolder))
    if (int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  warned_ = false;
  return true;
}

void FileStoreBackend::setAside(const std::string& why) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  fs::path aside = dir_ / ("store.json.corrupt-" + std::to_string(stamp));
  std::error_code ec;
  fs::rename(file(), aside, ec);
  std::cerr << "lockout: warning: " << file().string() << " could not be read (" << why << "); "
            << (ec ? "it was left in place" : "kept it as " + aside.string())
            << " and started from the defaults\n";
}

}  // namespace lockout
