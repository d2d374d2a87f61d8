// How texts set at run time break into the lines of their boxes: the rule
// itself (English at spaces, Chinese as its typesetting does), then every
// text the game ships measured in the box it is shown in, and every hint of
// every level in the hints window, with the lines the shell adds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/ArtDocument.h"
#include "display/TextWrap.h"
#include "frame/LevelRegistry.h"
#include "frame/Texts.h"
#include "screens/HintWords.h"

namespace lockout {
namespace {

using Lines = std::vector<std::string>;

// Each row wraps one text and compares the whole list of lines, so it pins both where a line
// breaks and what happens to the space at the break: "one two three" at 8 gives "one two" with no
// trailing space.
TEST(TextWrap, BreaksAsEachLanguageIsTypeset) {
  struct Case {
    const char* what;
    const char* text;
    // Counted in columns: a Latin letter, digit or space takes one, a Chinese character or
    // full-width mark two. In "键入7425。" at 8 the characters and digits fill the line exactly, the
    // full stop would make 10, and since digits and mark stay together, "7425。" moves down whole.
    int width;
    Lines lines;
  } cases[] = {
      {"English at spaces", "one two three", 8, {"one two", "three"}},
      {"a word wider than the box keeps a line of its own", "abcdefghij x", 4, {"abcdefghij", "x"}},
      {"Chinese between any two characters", "一二三四五", 4, {"一二", "三四", "五"}},
      {"a full stop never starts a line", "一二三。", 6, {"一二", "三。"}},
      {"a comma neither", "一二三，四", 6, {"一二", "三，四"}},
      {"an opening bracket never ends one", "一二（三）", 6, {"一二", "（三）"}},
      {"an opening quote neither", "一二“三”", 6, {"一二", "“三”"}},
      {"a Latin run stays whole", "显示LED灯", 6, {"显示", "LED灯"}},
      {"digits too, with the mark after them", "键入7425。", 8, {"键入", "7425。"}},
      {"spaces in Chinese break too", "按 7、4、2、5", 6, {"按 7、", "4、2、", "5"}},
      {"a line break always starts a line", "a\n\nb", 10, {"a", "", "b"}},
      {"no box: one line", "one two", 0, {"one two"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wrapLines(c.text, c.width), c.lines);
  }
}

// An empty line writes no tspan of its own; its height goes into the dy of the next line that has
// text. At font size 10 a line is 13 high, so the two empty lines before "one" give 26.
TEST(TextWrap, EmptyLinesLeaveTheirRoomInTheDrawing) {
  auto doc = ArtDocument::parse(
      R"(<svg viewBox="0 0 960 640"><text id="t" x="40" y="9" font-size="10" data-wrap="8" data-lines="4">x</text></svg>)",
      "t.svg");
  std::string out;
  doc->writeText(out, 0, "\n\none");
  EXPECT_EQ(out, "<tspan x=\"40\" dy=\"26.000000\">one</tspan>");
  EXPECT_EQ(doc->elements()[0].mostLines, 4);
}

// --- every shipped text, in its box ------------------------------------------

struct Box {
  // Zero in either field means no limit, and fault() then skips that check.
  int wrap = 0;
  int mostLines = 0;
};

// A missing element throws, because a default Box would have no limits and every text would pass
// in it.
Box boxOf(const std::string& window, const std::string& element) {
  auto doc = ArtDocument::load(std::string(LOCKOUT_ASSET_DIR) + "/art/ui/" + window + ".svg");
  const ArtDocument::Element* e = doc->find(element);
  if (!e) throw std::runtime_error(window + ".svg has no " + element);
  return {e->wrap, e->mostLines};
}

// What is wrong with `text` in `box`, or nothing.
std::string fault(const std::string& text, const Box& box) {
  Lines lines = wrapLines(text, box.wrap);
  if (box.mostLines > 0 && static_cast<int>(lines.size()) > box.mostLines)
    return std::to_string(lines.size()) + " lines, the box holds " + std::to_string(box.mostLines);
  // Width is checked even after wrapping, since wrapLines leaves a word wider than the box whole
  // on its line. The first line may start with a closing mark and the last may end with an opening
  // one, as no break put them there.
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (box.wrap > 0 && lineWidth(l) > box.wrap)
      return "line " + std::to_string(k + 1) + " is wider than the box: " + l;
    if (k > 0 && isClosingMark(firstCharacter(l)))
      return "line " + std::to_string(k + 1) + " starts with a closing mark: " + l;
    if (k + 1 < lines.size() && isOpeningMark(lastCharacter(l)))
      return "line " + std::to_string(k + 1) + " ends with an opening mark: " + l;
  }
  // Empty means the text fits; both tests below rely on this.
  return {};
}

const char* const kLanguages[] = {"en", "zh"};
// The number by which Texts looks up a language, while the raw JSON is keyed by its name.
int code(const std::string& language) {
  return language == "zh" ? 2 : 1;
}

TEST(ShippedTexts, EveryTextFitsTheBoxItIsShownIn) {
  Texts shell = Texts::load(std::string(LOCKOUT_ASSET_DIR) + "/text/shell.json");
  // The shell's texts that are set in a wrapping box: by the prefix of their keys.
  struct Shown {
    // A prefix, so "notice." takes in every key that starts with it.
    const char* keys;
    const char* window;
    const char* element;
  } shown[] = {
      {"notice.", "notice", "message"},     {"fetching.", "fetching", "message"},
      {"confirm.", "confirm", "message"},   {"win.firstTip", "win", "message"},
      {"win.again", "win", "message"},      {"win.finalMessage", "win", "message"},
      {"hints.none", "hints", "nudge"},     {"hints.done", "hints", "nudge"},
      {"hints.buyNudge", "hints", "nudge"}, {"ratebox.message", "ratebox", "message"},
  };
  int measured = 0;
  for (const char* language : kLanguages) {
    for (const auto& [key, text] : shell.raw().at(language).items())
      for (const Shown& s : shown)
        if (key.rfind(s.keys, 0) == 0) {
          std::string t = text.get<std::string>();
          // A room's name goes into the question, as the shell puts it.
          if (auto at = t.find("{room}"); at != std::string::npos)
            t.replace(at, 6, "\u201c" + shell.text("level.13.name", code(language)) + "\u201d");
          EXPECT_EQ(fault(t, boxOf(s.window, s.element)), "") << key << " (" << language << ")";
          ++measured;
        }
    Box bubble = boxOf("level_ui", "bubbleText");
    for (int n : registeredLevels()) {
      Texts level =
          Texts::load(std::string(LOCKOUT_ASSET_DIR) + "/text/level" + std::to_string(n) + ".json");
      if (!level.raw().contains("bubbles")) continue;
      // Bubble numbers are JSON keys, hence the stoi. Each string of a bubble is held against the
      // box separately.
      for (const auto& [number, lines] : level.raw()["bubbles"].items())
        for (const std::string& line : level.bubble(std::stoi(number), code(language))) {
          EXPECT_EQ(fault(line, bubble), "")
              << "level " << n << " bubble " << number << " (" << language << ")";
          ++measured;
        }
    }
  }
  // Without this, a run in which no key matched and no level had bubbles would pass.
  EXPECT_GT(measured, 0) << "no text was measured";
}

// Every nudge and answer of every level, as the hints window shows them: the
// nudge alone, then with the answer below it in the same box. Named by level,
// step, tier and language.
TEST(ShippedTexts, EveryHintFitsTheHintsWindow) {
  Texts shell = Texts::load(std::string(LOCKOUT_ASSET_DIR) + "/text/shell.json");
  auto doc = ArtDocument::load(std::string(LOCKOUT_ASSET_DIR) + "/art/ui/hints.svg");
  const int nudge = doc->indexOf("nudge"), answer = doc->indexOf("answer");
  // Both indexes are cast to size_t below, where a negative one would read far outside the
  // elements.
  ASSERT_GE(nudge, 0);
  ASSERT_GE(answer, 0);
  Box nudgeBox{doc->elements()[static_cast<size_t>(nudge)].wrap,
               doc->elements()[static_cast<size_t>(nudge)].mostLines};
  Box answerBox{doc->elements()[static_cast<size_t>(answer)].wrap,
                doc->elements()[static_cast<size_t>(answer)].mostLines};
  // With zero here fault() would accept a nudge of any length.
  ASSERT_GT(nudgeBox.mostLines, 0) << "the nudge's box says how many lines it holds";
  std::vector<std::string> faults;
  int measured = 0;
  for (int n : registeredLevels()) {
    Texts level =
        Texts::load(std::string(LOCKOUT_ASSET_DIR) + "/text/level" + std::to_string(n) + ".json");
    // A level without steps gets a null value, which is not an array, so side stays false for all
    // its hints.
    const auto& steps = level.raw().contains("steps") ? level.raw()["steps"] : nlohmann::json();
    for (const char* language : kLanguages)
      for (int step = 0; step < level.hintCount(code(language)); ++step) {
        bool side = steps.is_array() && step < static_cast<int>(steps.size()) &&
                    steps[static_cast<size_t>(step)].value("side", false);
        for (int tiers = 0; tiers <= 2; ++tiers) {
          HintWords w = hintWords(level, shell, step, tiers, side, code(language));
          std::string why = fault(w.nudge, nudgeBox);
          // The answer is measured only once the nudge fits, so each combination adds at most one
          // fault. answerBelow needs the number of lines the nudge takes, so the nudge is wrapped
          // at its own box's width first.
          if (why.empty())
            why = fault(answerBelow(wrapLines(w.nudge, nudgeBox.wrap).size(), w.answer), answerBox);
          ++measured;
          if (!why.empty())
            faults.push_back("level " + std::to_string(n) + " step " + std::to_string(step) +
                             " tier " + std::to_string(tiers) + " (" + language + "): " + why);
        }
      }
  }
  EXPECT_GT(measured, 0) << "no hint was measured";
  // Faults are gathered over all levels and reported once: three of them print the first "and 2
  // more". The check for empty keeps front() valid and the subtraction from wrapping round.
  if (!faults.empty())
    FAIL() << faults.front() << " (and " << faults.size() - 1 << " more that do not fit)";
}

}  // namespace
}  // namespace lockout
