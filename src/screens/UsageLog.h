// The phone's usage-reporting link. The game sends nothing anywhere: the
// only implementation writes the events into a local log file.
#pragma once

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
  // Appends to `file`; an empty path keeps nothing.
  explicit LocalUsageLog(std::filesystem::path file) : file_(std::move(file)) {}
  void report(const std::string& event, const std::string& detail) override;

 private:
  std::filesystem::path file_;
};

}  // namespace lockout
