// The desktop draws a scene as layers: each named piece alone in the frame it
// shows, and the unnamed drawing between the pieces, each with the document's
// definitions. These tests pin down what each layer holds.
#include <gtest/gtest.h>

#include "display/ArtDocument.h"

namespace lockout {
namespace {

// back (unnamed) | it1: dial with frames | mid (unnamed) | label: text | top (unnamed)
const char* kRoom = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 960 640">
  <defs><linearGradient id="sky"><stop offset="0" stop-color="#fff"/></linearGradient></defs>
  <rect width="960" height="640" fill="url(#sky)"/>
  <g id="it1" transform="translate(5 0)">
    <g data-frame="1"><circle cx="10" cy="10" r="5" fill="#f00"/></g>
    <g data-frame="2" display="none"><circle cx="10" cy="10" r="5" fill="#0f0"/></g>
    <g data-frame="3" display="none"><circle cx="10" cy="10" r="5" fill="#00f"/></g>
  </g>
  <path d="M0 0 H10" stroke="#123456"/>
  <text id="label" x="100" y="100" display="none">3 &amp; 4</text>
  <circle cx="1" cy="1" r="1" fill="#abcdef"/>
</svg>)svg";

std::string element(const ArtDocument& doc, int frame, const std::string* text = nullptr,
                    const char* id = "it1") {
  std::string out;
  doc.writeElement(out, doc.indexOf(id), frame, text);
  return out;
}

TEST(ArtLayers, AnElementIsWrittenInTheFrameAsked) {
  auto doc = ArtDocument::parse(kRoom, "room.svg");
  struct Case {
    int frame;
    const char* shown;
    std::vector<const char*> absent;
  };
  for (const Case& c : {Case{1, "#f00", {"#0f0", "#00f"}}, Case{2, "#0f0", {"#f00", "#00f"}},
                        Case{3, "#00f", {"#f00", "#0f0"}}}) {
    std::string out = element(*doc, c.frame);
    EXPECT_NE(out.find(c.shown), std::string::npos) << "frame " << c.frame;
    for (const char* other : c.absent) EXPECT_EQ(out.find(other), std::string::npos) << out;
    EXPECT_EQ(out.find("display"), std::string::npos) << "the frame shown must not stay hidden";
    EXPECT_NE(out.find("translate(5 0)"), std::string::npos) << "the element keeps its transform";
  }
}

TEST(ArtLayers, ATextElementSaysTheClipsTextEscaped) {
  auto doc = ArtDocument::parse(kRoom, "room.svg");
  std::string says = "1 < 2 & 3";
  std::string out = element(*doc, 1, &says, "label");
  EXPECT_NE(out.find("1 &lt; 2 &amp; 3"), std::string::npos) << out;
  EXPECT_EQ(out.find("display"), std::string::npos) << out;
  // Without a text of its own the element keeps the art's words as written.
  EXPECT_NE(element(*doc, 1, nullptr, "label").find("3 &amp; 4"), std::string::npos);

  // A bubble's line wraps as it does in the stills.
  auto bubble = ArtDocument::parse(
      R"(<svg viewBox="0 0 960 640"><text id="t" x="5" y="9" data-wrap="10">x</text></svg>)",
      "b.svg");
  std::string line = "one two three four";
  std::string wrapped = element(*bubble, 1, &line, "t");
  EXPECT_NE(wrapped.find(">one two</tspan>"), std::string::npos) << wrapped;
  EXPECT_NE(wrapped.find(">three four</tspan>"), std::string::npos) << wrapped;
}

TEST(ArtLayers, UnnamedDrawingIsSplitAtTheNamedElements) {
  auto doc = ArtDocument::parse(kRoom, "room.svg");
  auto run = [&](int k) {
    std::string out;
    doc->writeUnnamedBefore(out, k);
    return out;
  };
  EXPECT_NE(run(0).find("url(#sky)"), std::string::npos);
  EXPECT_EQ(run(0).find("linearGradient"), std::string::npos) << "definitions are apart";
  EXPECT_EQ(run(0).find("#123456"), std::string::npos);
  EXPECT_NE(run(1).find("#123456"), std::string::npos);
  EXPECT_EQ(run(1).find("#abcdef"), std::string::npos);
  EXPECT_NE(run(2).find("#abcdef"), std::string::npos) << "above the last named element";
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(run(k).find("#f00"), std::string::npos) << "named pieces are not unnamed drawing";
    EXPECT_EQ(run(k).find("label"), std::string::npos);
  }

  std::string defs;
  doc->writeDefs(defs);
  EXPECT_NE(defs.find("<linearGradient id=\"sky\">"), std::string::npos) << defs;
  EXPECT_EQ(defs.find("<rect"), std::string::npos) << defs;
}

}  // namespace
}  // namespace lockout
