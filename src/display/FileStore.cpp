#include "display/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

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

bool FileStoreBackend::write(const std::string& text) {
  auto fail = [&](const char* what) {
    std::cerr << "lockout: could not save " << file().string() << ": " << what << ": "
              << std::strerror(errno) << "\n";
    return false;
  };
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path tmp = dir_ / "store.json.tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create the temporary file");
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail("write failed");
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail("fsync failed");
  }
  ::close(fd);
  if (::rename(tmp.c_str(), file().c_str()) != 0) {
    ::unlink(tmp.c_str());
    return fail("rename failed");
  }
  // Make the rename itself durable.
  if (int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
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
