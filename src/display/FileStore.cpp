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

#include "display/PlainFile.h"

namespace lockout {

namespace fs = std::filesystem;

namespace {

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

// True when something, of any kind, has that name (a link is not followed).
bool named(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

bool syncFolder(const fs::path& dir) {
  Fd fd{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
  return fd.fd >= 0 && ::fsync(fd.fd) == 0;
}

}  // namespace

FileStoreBackend::FileStoreBackend(fs::path dir) : dir_(std::move(dir)) {}

FileStoreBackend::~FileStoreBackend() {
  if (logFd_ >= 0) ::close(logFd_);
  if (lockFd_ >= 0) ::close(lockFd_);  // lets the next game have the folder
}

bool FileStoreBackend::step(Step s, const fs::path& on, int error,
                            const std::function<bool()>& call) {
  if (failing(s)) {
    errno = error;
    return false;
  }
  if (!call()) return false;
  if (onStep) onStep(s, on);
  return true;
}

bool FileStoreBackend::claim() {
  if (lockFd_ >= 0) return true;
  if (inUse_) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  // Never through a link, never a pipe or a folder: the lock is a file of
  // the game's own or there is none, and then nothing is saved.
  int fd = openPlainForUpdate(lock());
  if (fd < 0) {
    lockError_ = errno;
    // Missing and not made: the folder cannot be written, which the saves tell.
    if (named(lock()))
      lockProblem_ = lockError_ == EINVAL ? LockProblem::NotAFile : LockProblem::NoAccess;
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    lockError_ = errno;
    ::close(fd);
    inUse_ = lockError_ == EWOULDBLOCK;
    if (inUse_)
      std::cerr << "lockout: " << dir_.string()
                << " is in use by another game: this one will not save\n";
    else
      lockProblem_ = LockProblem::NoAccess;  // a disk that keeps no locks
    return false;
  }
  lockFd_ = fd;
  lockProblem_.reset();
  // Temporary files left by a game that stopped mid-save are ours to clear
  // (unlink removes a link, never what it points to).
  for (const auto& e : fs::directory_iterator(dir_, ec))
    if (e.path().filename().string().rfind("store.json.tmp", 0) == 0) ::unlink(e.path().c_str());
  return true;
}

StoreResult FileStoreBackend::notClaimed() {
  if (inUse_) return StoreResult::InUse;
  std::string why = lockProblem_ == LockProblem::NotAFile ? "it is not a regular file"
                                                          : std::strerror(lockError_);
  if (!warned_)
    std::cerr << "lockout: could not save " << file().string() << ": the lock " << lock().string()
              << " cannot be held (" << why << "), so this game does not save\n";
  warned_ = true;
  return lockProblem_ ? StoreResult::NoLock : resultOf(lockError_);
}

StoreBackend::Stored FileStoreBackend::read() {
  claim();
  Stored out;
  PlainRead whole = readPlainFile(file(), kMostBytes, Links::Refuse);
  switch (whole.kind) {
    case PlainRead::Kind::Ok:
      out.text = std::move(whole.text);
      break;
    case PlainRead::Kind::Missing:
      break;
    case PlainRead::Kind::TooLarge:
      out.unreadable = StoreProblem::TooLarge;
      return out;
    case PlainRead::Kind::NotAFile:
    case PlainRead::Kind::Unreadable:
      out.unreadable = StoreProblem::NotAFile;
      return out;
  }
  PlainRead changes = readPlainFile(log(), 2 * kMostBytes, Links::Refuse);
  if (changes.kind == PlainRead::Kind::Missing) return out;
  if (changes.kind != PlainRead::Kind::Ok) {
    out.logUnreadable = true;
    return out;
  }
  size_t at = 0;
  // A last line without its newline was cut short: it is not a change.
  for (size_t nl; (nl = changes.text.find('\n', at)) != std::string::npos; at = nl + 1)
    out.changes.push_back(changes.text.substr(at, nl - at));
  return out;
}

StoreResult FileStoreBackend::fail(const std::string& what, int error) {
  if (!warned_)
    std::cerr << "lockout: could not save " << file().string() << ": " << what << ": "
              << std::strerror(error) << " (the game goes on; later saves are tried quietly)\n";
  warned_ = true;
  return resultOf(error);
}

StoreResult FileStoreBackend::write(const std::string& text) {
  if (!claim()) return notClaimed();
  // A name of this game's own, created new: a link or a file planted under
  // it is never written through.
  Fd fd;
  fs::path tmp;
  int error = 0;
  for (int tries = 0; fd.fd < 0 && tries < 100; ++tries) {
    tmp =
        dir_ / ("store.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++tmpCount_));
    step(Step::Create, tmp, EACCES, [&] {
      fd.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      return fd.fd >= 0;
    });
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
  if (!step(Step::Write, tmp, ENOSPC, [&] { return writeAll(fd.fd, text.data(), text.size()); }))
    return failed("write failed", errno);
  // The text must be on the disk before its name is: a rename that reached
  // the disk ahead of the data would leave an empty store after a crash.
  if (!step(Step::Sync, tmp, EIO, [&] { return ::fsync(fd.fd) == 0; }))
    return failed("fsync failed", errno);
  // close reports what a network disk could not write.
  if (!step(Step::Close, tmp, EIO, [&] { return ::close(fd.release()) == 0; }))
    return failed("close failed", errno);
  if (!step(Step::Rename, tmp, EACCES, [&] { return ::rename(tmp.c_str(), file().c_str()) == 0; }))
    return failed("rename failed", errno);
  // Make the rename itself durable; the new text is in place already.
  step(Step::SyncFolder, dir_, EIO, [&] { return syncFolder(dir_); });
  clearLog();
  warned_ = false;
  return StoreResult::Ok;
}

// The changes are in the text now. Should this not reach the disk, the
// lines left belong to the older text and are not replayed.
void FileStoreBackend::clearLog() {
  step(Step::ClearLog, log(), EIO, [&] {
    if (logFd_ >= 0) {
      if (::ftruncate(logFd_, 0) == 0) return true;
      ::close(std::exchange(logFd_, -1));
    } else {
      Fd fd{::open(log().c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
      struct stat st {};
      if (fd.fd < 0 && errno == ENOENT) return true;
      if (fd.fd >= 0 && ::fstat(fd.fd, &st) == 0 && S_ISREG(st.st_mode))
        return ::ftruncate(fd.fd, 0) == 0;
    }
    // Something that is no log of ours (a link, a pipe) goes; the next change makes a new log.
    return ::unlink(log().c_str()) == 0 || errno == ENOENT;
  });
}

StoreResult FileStoreBackend::append(const std::string& line) {
  if (!claim()) return notClaimed();
  if (logFd_ < 0) {
    Fd fd;
    bool made = !named(log());
    if (!step(Step::OpenLog, log(), EACCES, [&] {
          fd.fd = openPlainForAppend(log());
          return fd.fd >= 0;
        }))
      return fail(errno == EINVAL ? "the log is not a file" : "cannot open the log", errno);
    // A log made now is on the disk only once the folder is.
    if (made && !step(Step::SyncFolder, dir_, EIO, [&] { return syncFolder(dir_); }))
      return fail("fsync of the folder failed", errno);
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
  if (!step(Step::Append, log(), ENOSPC,
            [&] { return writeAll(logFd_, text.data(), text.size()); }))
    return failed("write failed", errno);
  if (!step(Step::SyncLog, log(), EIO, [&] { return ::fdatasync(logFd_) == 0; }))
    return failed("fsync failed", errno);
  warned_ = false;
  return StoreResult::Ok;
}

std::optional<std::string> FileStoreBackend::setAside(StoreProblem why) {
  if (!claim()) {
    std::cerr << "lockout: warning: " << file().string() << " could not be read (" << describe(why)
              << "); " << (inUse_ ? "another game holds it" : "its lock cannot be held")
              << ", so it was left in place\n";
    return std::nullopt;
  }
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  // Never over a file kept aside before.
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = dir_ / ("store.json.corrupt-" + std::to_string(stamp) +
                    (n > 1 ? "-" + std::to_string(n) : ""));
    if (!named(aside) && !named(aside.string() + ".log")) break;
  }
  const bool hasText = named(file()), hasLog = named(log());
  bool kept = step(Step::SetAside, file(), EACCES, [&] {
    if (hasText && ::rename(file().c_str(), aside.c_str()) != 0) return false;
    if (logFd_ >= 0) ::close(std::exchange(logFd_, -1));
    // The log's lines belong to the text kept aside; they must not be
    // replayed over the store written in its place.
    if (hasLog && ::rename(log().c_str(), (aside.string() + ".log").c_str()) != 0)
      ::unlink(log().c_str());
    return true;
  });
  int error = errno;
  std::string keptAs = hasText ? aside.string() : aside.string() + ".log";
  // A store left in place is tried again at every save, and told once.
  if (kept || !toldLeft_)
    std::cerr << "lockout: warning: "
              << (hasText && why != StoreProblem::BadLog ? file() : log()).string()
              << " could not be read (" << describe(why) << "); "
              << (kept ? "kept it as " + keptAs
                       : std::string("it could not be moved (") + std::strerror(error) +
                             "), so it was left in place and nothing is saved over it")
              << "; the game goes on with what could be read\n";
  toldLeft_ = !kept;
  if (!kept) return std::nullopt;
  return keptAs;
}

}  // namespace lockout
