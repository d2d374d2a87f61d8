/*
 * Guards the way in and out for text the program did not write: numbers are parsed within bounds,
 * a script's path is checked before it is opened, and bytes are tested or escaped before they are
 * shown. The last two share one UTF-8 decoder, so a sequence that passes as text is also printed
 * unescaped.
 */
#include "app/play/CommandLine.h"

#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <system_error>

namespace lockout {

std::optional<long long> wholeNumber(std::string_view text, long long least, long long most) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // "5x" parses as 5 but stops at the x, so `end` falls short; a number too big for long long sets
  // `ec`.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < least ||
      v > most)
    return std::nullopt;
  return v;
}

bool openScript(const std::string& path, std::ifstream& in, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    why = path + " is a folder, not a script";
    return false;
  }
  // A pipe would hold the player up and a device would never end: only a
  // regular file (a link to one is fine) of a script's size is played.
  struct stat st {};
  // stat follows links, so a link is judged by its target. When stat itself fails, as for a
  // missing path, both checks are passed over and the open below reports it.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = path + " is not a regular file, so it is not played as a script";
    return false;
  }
  if (::stat(path.c_str(), &st) == 0 &&
      static_cast<std::uintmax_t>(st.st_size) > kMostScriptBytes) {
    // The shift turns bytes back into megabytes: 64 << 20 is 67108864, shown as 64.
    why = path + " is larger than " + std::to_string(kMostScriptBytes >> 20) +
          " MB, far more than any script";
    return false;
  }
  in.open(path);
  if (!in) {
    why = "cannot open the script " + path;
    return false;
  }
  return true;
}

namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
size_t utf8Length(std::string_view s) {
  // Bytes are read unsigned, else those from 0x80 up could compare as negative. `s` must not be
  // empty.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(0);
  size_t n = c >= 0xC2 && c <= 0xDF   ? 2
             : c >= 0xE0 && c <= 0xEF ? 3
             : c >= 0xF0 && c <= 0xF4 ? 4
                                      : 0;
  if (n == 0 || s.size() < n) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  if ((c == 0xE0 && byte(1) < 0xA0) || (c == 0xED && byte(1) > 0x9F) ||
      (c == 0xF0 && byte(1) < 0x90) || (c == 0xF4 && byte(1) > 0x8F))
    return 0;
  return n;
}

}  // namespace

std::string printable(std::string_view text) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (size_t n = c >= 0x80 ? utf8Length(text.substr(i)) : 0; n > 0) {
      out.append(text, i, n);
      i += n;
    } else {
      out += "\\x";
      // One hex digit for each half of the byte: 0x1B gives 1 and 11, written \x1b.
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  return out;
}

bool isText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
      ++i;
    } else if (size_t n = utf8Length(text.substr(i)); n > 0) {
      i += n;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace lockout
