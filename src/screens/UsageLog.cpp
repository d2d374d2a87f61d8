#include "screens/UsageLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "display/PlainFile.h"

namespace lockout {

void LocalUsageLog::report(const std::string& event, const std::string& detail) {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // Only a regular file of the game's own: a link or a pipe in its place is
  // left alone, and the event is not kept.
  int fd = openPlainForAppend(file_);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && static_cast<std::uintmax_t>(st.st_size) >= kMostBytes) {
    ::close(fd);
    // rename moves a link planted at FILE.1 away, never what it points to.
    std::filesystem::rename(file_, file_.string() + ".1", ec);
    fd = openPlainForAppend(file_);
    if (fd < 0) return;
  }
  std::string line = event + '\t' + detail + '\n';
  const char* p = line.data();
  for (std::size_t left = line.size(); left > 0;) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace lockout
