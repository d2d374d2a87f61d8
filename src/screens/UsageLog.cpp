/*
 * Appends each event as one tab-separated line, first making the folder and moving a full log
 * aside; file errors are swallowed.
 */
#include "screens/UsageLog.h"

#include <fstream>

namespace lockout {

void LocalUsageLog::report(const std::string& event, const std::string& detail) {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // A log not made yet sets ec, so nothing is moved.
  if (auto size = std::filesystem::file_size(file_, ec); !ec && size >= kMostBytes)
    std::filesystem::rename(file_, file_.string() + ".1", ec);
  std::ofstream out(file_, std::ios::app);
  if (out) out << event << '\t' << detail << '\n';
}

}  // namespace lockout
