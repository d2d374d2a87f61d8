/*
 * Cuts UTF-8 text into lines by character widths, keeping no state between calls. wrapLines takes
 * the text paragraph by paragraph; wrapParagraph gets from unitsOf the pieces that must not be
 * split and fills each line with as many as fit. The break rules therefore live in unitsOf, while
 * the filling step knows only widths and spaces.
 */
#include "display/TextWrap.h"

#include <algorithm>
#include <array>

namespace lockout {

namespace {

// The lead byte gives the length, cut to the bytes that remain, so a sequence broken off at the
// end is not read past. `i` must lie inside `s`; the result is then at least 1, which keeps the
// loops moving.
size_t lengthAt(std::string_view s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, s.size() - i);
}

// Goes by the number of bytes, so `ch` must be one character and not empty. E3 80 82 gives 0x3000
// | 0 | 2 = 0x3002.
char32_t codeOf(std::string_view ch) {
  auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
  switch (ch.size()) {
    case 1:
      return b(0);
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// A character that Chinese text may break before or after: the ideographs,
// kana, hangul, and the full-width forms and punctuation.
bool breaksAround(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE10 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000 ||
         c == 0x2014 || c == 0x2026 || (c >= 0x2018 && c <= 0x201F);
}

// The byte count decides the width: é (two bytes) takes 1, 。 (three bytes) takes 2.
int widthOf(std::string_view ch) {
  return ch.size() >= 3 ? 2 : 1;
}

constexpr std::array<char32_t, 36> kClosing = {
    0x3002, 0xFF0C, 0x3001, 0xFF1B, 0xFF1A, 0xFF1F, 0xFF01, 0xFF09, 0x300D, 0x300F, 0x300B, 0x3009,
    0x3011, 0x3015, 0x3017, 0x3019, 0xFF3D, 0xFF5D, 0x201D, 0x2019, 0x2026, 0x2014, 0xFF0E, 0x00B7,
    0x30FB, 0x3005, 0x301C, 0xFF5E, 0x2025, ',',    '.',    ';',    ':',    '?',    '!',    ')'};
constexpr std::array<char32_t, 14> kOpening = {0xFF08, 0x300C, 0x300E, 0x300A, 0x3008,
                                               0x3010, 0x3014, 0x3016, 0x3018, 0xFF3B,
                                               0xFF5B, 0x201C, 0x2018, '('};

// A piece of a paragraph that stays on one line: a run of Latin letters,
// digits and marks, or one Chinese character with the marks that hold to it.
struct Unit {
  std::string text;
  int width = 0;
  bool spaceBefore = false;
};

// "Hi, 你好。" gives "Hi," (3), "你" (2, space before) and "好。" (4). Spaces are not stored: several in
// a row become one flag, and those at either end of the paragraph vanish.
std::vector<Unit> unitsOf(std::string_view paragraph) {
  std::vector<Unit> units;
  bool space = false, inRun = false;
  bool glueNext = false;  // the unit before ends with an opening mark
  for (size_t i = 0; i < paragraph.size();) {
    size_t n = lengthAt(paragraph, i);
    std::string_view ch = paragraph.substr(i, n);
    i += n;
    if (ch == " ") {
      space = true;
      inRun = false;
      glueNext = false;
      continue;
    }
    const bool apart = breaksAround(codeOf(ch));
    // Held to what comes before: the rest of a run, or a closing mark.
    bool holds = !units.empty() && !space && ((inRun && !apart) || glueNext || isClosingMark(ch));
    if (holds) {
      units.back().text += ch;
      units.back().width += widthOf(ch);
    } else {
      units.push_back({std::string(ch), widthOf(ch), space && !units.empty()});
    }
    inRun = !apart;
    glueNext = isOpeningMark(ch);
    space = false;
  }
  return units;
}

void wrapParagraph(std::string_view paragraph, int width, std::vector<std::string>& lines) {
  lines.emplace_back();
  int used = 0;
  for (const Unit& u : unitsOf(paragraph)) {
    int need = (used > 0 && u.spaceBefore ? 1 : 0) + u.width;
    // Without `used > 0`, a unit wider than the box would leave an empty line before it. At width
    // 10 with 8 used, a unit of 2 after a space needs 3, so it opens a new line and needs 2 there,
    // its space dropped.
    if (width > 0 && used > 0 && used + need > width) {
      lines.emplace_back();
      used = 0;
      need = u.width;
    }
    if (used > 0 && u.spaceBefore) lines.back() += ' ';
    lines.back() += u.text;
    used += need;
  }
}

}  // namespace

std::string_view firstCharacter(std::string_view line) {
  return line.empty() ? line : line.substr(0, lengthAt(line, 0));
}

std::string_view lastCharacter(std::string_view line) {
  // Steps back over continuation bytes (10xxxxxx) until the lead byte is at `i - 1`.
  size_t i = line.size();
  while (i > 0 && (static_cast<unsigned char>(line[i - 1]) & 0xC0) == 0x80) --i;
  return i == 0 ? line : line.substr(i - 1);
}

bool isClosingMark(std::string_view ch) {
  if (ch.empty()) return false;
  char32_t c = codeOf(ch.substr(0, lengthAt(ch, 0)));
  return std::find(kClosing.begin(), kClosing.end(), c) != kClosing.end() || c == ']' || c == '}';
}

bool isOpeningMark(std::string_view ch) {
  if (ch.empty()) return false;
  char32_t c = codeOf(ch.substr(0, lengthAt(ch, 0)));
  return std::find(kOpening.begin(), kOpening.end(), c) != kOpening.end() || c == '[' || c == '{';
}

int lineWidth(std::string_view line) {
  int w = 0;
  for (size_t i = 0; i < line.size();) {
    size_t n = lengthAt(line, i);
    w += widthOf(line.substr(i, n));
    i += n;
  }
  return w;
}

std::vector<std::string> wrapLines(std::string_view text, int width) {
  std::vector<std::string> lines;
  // An empty paragraph still adds a line, so "a\n" gives "a" and "", and an empty text gives one
  // empty line.
  for (size_t from = 0;;) {
    size_t end = text.find('\n', from);
    wrapParagraph(text.substr(from, end == std::string_view::npos ? end : end - from), width,
                  lines);
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return lines;
}

}  // namespace lockout
