// The phone's usage-reporting link. The game sends nothing anywhere: the
// only implementation writes the events into a local log file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace lockout {

class UsageReporter {
 public:
  virtual ~UsageReporter() = default;
  virtual void report(const std::string& event, const std::string& detail) = 0;
};

class LocalUsageLog : public UsageReporter {
 public:
  // Past this size the log starts again, the older part kept as FILE.1
  // (one older part only): the log never takes more than twice this.
  static constexpr std::uintmax_t kMostBytes = 256 << 10;
  // Appends to `file`; an empty path keeps nothing.
  explicit LocalUsageLog(std::filesystem::path file) : file_(std::move(file)) {}
  void report(const std::string& event, const std::string& detail) override;

 private:
  std::filesystem::path file_;
};

}  // namespace lockout
