#include "display/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <utility>

namespace lockout {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

struct FileText {
  bool exists = false;
  std::optional<StoreProblem> problem;
  std::string text;
};

// Reads a regular file of at most `most` bytes. A pipe, a device or a folder
// is refused without waiting on it or reading it.
FileText readRegular(const fs::path& path, std::size_t most) {
  FileText out;
  Fd fd{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (fd.fd < 0) {
    out.exists = errno != ENOENT && errno != ENOTDIR;
    if (out.exists) out.problem = StoreProblem::NotAFile;
    return out;
  }
  out.exists = true;
  struct stat st {};
  if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    out.problem = StoreProblem::NotAFile;
    return out;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > most) {
    out.problem = StoreProblem::TooLarge;
    return out;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.problem = StoreProblem::NotAFile;
      return out;
    }
    if (n == 0) break;
    out.text.append(buf, static_cast<size_t>(n));
    if (out.text.size() > most) {  // it grew while being read
      out.problem = StoreProblem::TooLarge;
      return out;
    }
  }
  return out;
}

bool writeAll(int fd, const char* p, size_t left) {
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

StoreResult resultOf(int error) {
  return error == ENOSPC || error == EDQUOT ? StoreResult::Full : StoreResult::Failed;
}

}  // namespace

FileStoreBackend::FileStoreBackend(fs::path dir) : dir_(std::move(dir)) {}

FileStoreBackend::~FileStoreBackend() {
  if (logFd_ >= 0) ::close(logFd_);
  if (lockFd_ >= 0) ::close(lockFd_);  // lets the next game have the folder
}

bool FileStoreBackend::claim() {
  if (claimed_) return !inUse_;
  claimed_ = true;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  lockFd_ = ::open((dir_ / "store.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A folder where nothing can be created cannot be saved to by anyone:
  // the writes tell that themselves.
  if (lockFd_ < 0) return true;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    inUse_ = errno == EWOULDBLOCK;
    if (inUse_)
      std::cerr << "lockout: " << dir_.string()
                << " is in use by another game: this one will not save\n";
    return !inUse_;
  }
  // Temporary files left by a game that stopped mid-save are ours to clear
  // (unlink removes a link, never what it points to).
  for (const auto& e : fs::directory_iterator(dir_, ec))
    if (e.path().filename().string().rfind("store.json.tmp", 0) == 0) ::unlink(e.path().c_str());
  return true;
}

StoreBackend::Stored FileStoreBackend::read() {
  claim();
  Stored out;
  FileText whole = readRegular(file(), kMostBytes);
  if (whole.problem) {
    out.unreadable = whole.problem;
    return out;
  }
  if (whole.exists) out.text = std::move(whole.text);
  FileText changes = readRegular(log(), 2 * kMostBytes);
  if (changes.problem) return out;  // changes that cannot be read are not applied
  size_t at = 0;
  // A last line without its newline was cut short: it is not a change.
  for (size_t nl; (nl = changes.text.find('\n', at)) != std::string::npos; at = nl + 1)
    out.changes.push_back(changes.text.substr(at, nl - at));
  return out;
}

StoreResult FileStoreBackend::fail(const char* what, int error) {
  if (!warned_)
    std::cerr << "lockout: could not save " << file().string() << ": " << what << ": "
              << std::strerror(error) << " (the game goes on; later saves are tried quietly)\n";
  warned_ = true;
  return resultOf(error);
}

StoreResult FileStoreBackend::write(const std::string& text) {
  if (!claim()) return StoreResult::InUse;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  // A name of this game's own, created new: a link or a file planted under
  // it is never written through.
  Fd fd;
  fs::path tmp;
  int error = 0;
  for (int tries = 0; fd.fd < 0 && tries < 100; ++tries) {
    tmp =
        dir_ / ("store.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++tmpCount_));
    fd.fd = failing(Step::Create)
                ? (errno = EACCES, -1)
                : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    error = errno;
    if (fd.fd < 0 && error != EEXIST) break;
  }
  if (fd.fd < 0) return fail("cannot create the temporary file", error);
  auto failed = [&](const char* what, int e) {
    ::unlink(tmp.c_str());
    return fail(what, e);
  };
  if (failing(Step::Write)) {
    // A disk that fills halfway: half of the text goes out, then the write fails.
    if (!writeAll(fd.fd, text.data(), text.size() / 2)) return failed("write failed", errno);
    return failed("write failed", ENOSPC);
  }
  if (!writeAll(fd.fd, text.data(), text.size())) return failed("write failed", errno);
  if (failing(Step::Sync) ? (errno = EIO, true) : ::fsync(fd.fd) != 0)
    return failed("fsync failed", errno);
  // close reports what a network disk could not write.
  if (failing(Step::Close) ? (errno = EIO, true) : ::close(fd.release()) != 0)
    return failed("close failed", errno);
  if (failing(Step::Rename) ? (errno = EACCES, true) : ::rename(tmp.c_str(), file().c_str()) != 0)
    return failed("rename failed", errno);
  // Make the rename itself durable; the new text is in place already.
  if (!failing(Step::SyncFolder))
    if (int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  // The changes are in the text now. Should this not reach the disk, the
  // lines left belong to the older text and are not replayed.
  if (logFd_ >= 0) {
    if (::ftruncate(logFd_, 0) != 0) {
      ::close(logFd_);
      logFd_ = -1;
      ::unlink(log().c_str());
    }
  } else {
    ::truncate(log().c_str(), 0);
  }
  warned_ = false;
  return StoreResult::Ok;
}

StoreResult FileStoreBackend::append(const std::string& line) {
  if (!claim()) return StoreResult::InUse;
  if (logFd_ < 0) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    Fd fd{::open(log().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (fd.fd < 0) return fail("cannot open the log", errno);
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode))
      return fail("the log is not a file", EINVAL);
    logFd_ = fd.release();
  }
  struct stat st {};
  off_t before = ::fstat(logFd_, &st) == 0 ? st.st_size : -1;
  std::string text = line + "\n";
  // A line half written is taken back, so that the next one starts clean.
  auto failed = [&](const char* what, int e) {
    if (before >= 0 && ::ftruncate(logFd_, before) != 0) {
      ::close(logFd_);
      logFd_ = -1;
    }
    return fail(what, e);
  };
  if (failing(Step::Append)) {
    writeAll(logFd_, text.data(), text.size() / 2);
    return failed("write failed", ENOSPC);
  }
  if (!writeAll(logFd_, text.data(), text.size())) return failed("write failed", errno);
  if (failing(Step::SyncLog) ? (errno = EIO, true) : ::fdatasync(logFd_) != 0)
    return failed("fsync failed", errno);
  warned_ = false;
  return StoreResult::Ok;
}

std::optional<std::string> FileStoreBackend::setAside(StoreProblem why) {
  if (!claim()) {
    std::cerr << "lockout: warning: " << file().string() << " could not be read (" << describe(why)
              << "); another game holds it, so it was left in place\n";
    return std::nullopt;
  }
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  // Never over a file kept aside before.
  fs::path aside;
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = dir_ / ("store.json.corrupt-" + std::to_string(stamp) +
                    (n > 1 ? "-" + std::to_string(n) : ""));
    if (!fs::exists(fs::symlink_status(aside, ec))) break;
  }
  fs::rename(file(), aside, ec);
  if (!ec) {
    if (logFd_ >= 0) ::close(std::exchange(logFd_, -1));
    std::error_code logEc;
    if (fs::exists(fs::symlink_status(log(), logEc)))
      fs::rename(log(), aside.string() + ".log", logEc);
  }
  std::cerr << "lockout: warning: " << file().string() << " could not be read (" << describe(why)
            << "); " << (ec ? "it was left in place" : "kept it as " + aside.string())
            << " and started from what could be read\n";
  if (ec) return std::nullopt;
  return aside.string();
}

}  // namespace lockout
