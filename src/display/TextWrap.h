// How a text set at run time is broken into lines of a box, the same in every
// build (the desktop, the phone's browser, the stills): lines of about N
// narrow characters, a wide (CJK) character counting as two. English breaks
// at spaces; Chinese between any two characters, as its typesetting does: no
// line starts with a closing mark (。，、；：？！）」』 ...), none ends with an
// opening one (（「『 ...), and a run of Latin letters or digits stays whole.
// A line break in the text ("\n") always starts a new line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lockout {

// The lines of `text` in a box `width` narrow characters wide (0: one line
// per paragraph, unbroken). A run that cannot be broken and is wider than
// the box gets a line of its own, as wide as it is.
std::vector<std::string> wrapLines(std::string_view text, int width);

// The width of `line` in narrow characters.
int lineWidth(std::string_view line);

// A mark that no line may start with, or one that no line may end with.
bool isClosingMark(std::string_view character);
bool isOpeningMark(std::string_view character);

// The first and last characters of `line` (empty for an empty line).
std::string_view firstCharacter(std::string_view line);
std::string_view lastCharacter(std::string_view line);

}  // namespace lockout
