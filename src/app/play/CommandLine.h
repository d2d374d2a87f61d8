// What every program of the game accepts on its command line, read the same
// way everywhere: whole numbers within the bounds that make sense, scripts
// that are files (a folder is not an empty script), and text from outside
// shown so that it cannot write control bytes to the player's terminal.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace lockout {

// A whole decimal number from `least` to `most`, nothing before or after it;
// nothing for anything else ("5x", "abc", "-5" where 0 is the least, 2^32+1).
std::optional<long long> wholeNumber(std::string_view text, long long least, long long most);

// Opens the script at `path` into `in`; false, with `why` saying what is
// wrong, when it is not a regular file, is too large, or cannot be read.
constexpr std::uintmax_t kMostScriptBytes = 64 << 20;
bool openScript(const std::string& path, std::ifstream& in, std::string& why);

// `text` with every control byte and every byte that is not part of valid
// UTF-8 written as \xNN, so that a line is shown as it is and nothing from
// outside can move the cursor or clear the player's terminal.
std::string printable(std::string_view text);
// True when `text` is valid UTF-8 without control bytes (a tab is allowed).
bool isText(std::string_view text);

}  // namespace lockout
