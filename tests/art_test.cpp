// The art loader: hit areas computed from the SVG geometry, frames, and
// errors that name the file and the line.
#include <gtest/gtest.h>

#include "display/ArtDocument.h"
#include "display/ArtError.h"
#include "display/Clip.h"

namespace lockout {
namespace {

std::string svg(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 960 640\">\n" + body + "\n</svg>";
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Gives the bounds of the first frame of the one piece in `element`, which must carry exactly one
// id on a drawable shape or group. These bounds come from geometry alone, so a line without a
// stroke still has them.
Rect boundsOf(const std::string& element) {
  auto doc = ArtDocument::parse(svg(element), "t.svg");
  EXPECT_EQ(doc->elements().size(), 1u);
  return doc->elements().at(0).frameBounds.at(0);
}

// Curves are measured where they run, not by their control points. The cubic with controls at y 40
// follows y = 120t(1-t), which peaks at 30 when t is 0.5, so 30 is expected. The S and T cases
// mirror the control point before them, giving 15 and -15, or 10 and -10. Transforms apply right
// to left: a 10 by 5 rectangle under translate(100 50) scale(2) grows to 20 by 10, then moves,
// ending at 120, 60.
TEST(ArtLoader, BoundsOfEveryKindOfGeometry) {
  struct Case {
    const char* what;
    std::string element;
    Rect want;
    // Straight shapes and circles must match to within rounding; the ellipse, the curves and the
    // arcs state 0.1 instead.
    double tolerance = 1e-6;
  } cases[] = {
      {"rect", R"x(<rect id="a" x="10" y="20" width="30" height="40"/>)x", {10, 20, 40, 60}},
      {"circle", R"x(<circle id="a" cx="50" cy="50" r="10"/>)x", {40, 40, 60, 60}},
      {"ellipse", R"x(<ellipse id="a" cx="50" cy="50" rx="20" ry="10"/>)x", {30, 40, 70, 60}, 0.1},
      {"line", R"x(<line id="a" x1="5" y1="50" x2="25" y2="10"/>)x", {5, 10, 25, 50}},
      {"polygon", R"x(<polygon id="a" points="0,0 10,5 -3,8"/>)x", {-3, 0, 10, 8}},
      {"path lines", R"x(<path id="a" d="M10 10 L20 30 H5 V-2 Z"/>)x", {5, -2, 20, 30}},
      {"relative path", R"x(<path id="a" d="m10 10 l10 0 l0 10 h-30 v5 z"/>)x", {-10, 10, 20, 25}},
      {"implicit lineto", R"x(<path id="a" d="M0 0 10 10 20 0"/>)x", {0, 0, 20, 10}},
      {"cubic bulges past its ends",
       R"x(<path id="a" d="M0 0 C0 40 40 40 40 0"/>)x",
       {0, 0, 40, 30},
       0.1},
      {"smooth cubic",
       R"x(<path id="a" d="M0 0 C0 20 20 20 20 0 S40 -20 40 0"/>)x",
       {0, -15, 40, 15},
       0.1},
      {"quadratic", R"x(<path id="a" d="M0 0 Q20 40 40 0"/>)x", {0, 0, 40, 20}, 0.1},
      {"smooth quadratic", R"x(<path id="a" d="M0 0 Q10 20 20 0 T40 0"/>)x", {0, -10, 40, 10}, 0.1},
      {"half circle arc",
       R"x(<path id="a" d="M0 50 A50 50 0 0 1 100 50"/>)x",
       {0, 0, 100, 50},
       0.1},
      {"arc with packed flags",
       R"x(<path id="a" d="M0 50 a50 50 0 0 0 100 0"/>)x",
       {0, 50, 100, 100},
       0.1},
      {"translate and scale",
       R"x(<g id="a" transform="translate(100 50) scale(2)"><rect width="10" height="5"/></g>)x",
       {100, 50, 120, 60}},
      {"rotate about a point",
       R"x(<rect id="a" x="0" y="0" width="20" height="10" transform="rotate(90 10 5)"/>)x",
       {5, -5, 15, 15}},
      {"matrix",
       R"x(<rect id="a" width="10" height="10" transform="matrix(1 0 0 1 5 6)"/>)x",
       {5, 6, 15, 16}},
      {"nested groups",
       R"x(<g id="a" transform="translate(10 0)"><g transform="translate(0 10)"><circle r="5"/></g></g>)x",
       {5, 5, 15, 15}},
      {"defs draw nothing",
       R"x(<g id="a"><defs><rect width="900" height="900"/></defs><rect width="1" height="1"/></g>)x",
       {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    Rect r = boundsOf(c.element);
    EXPECT_NEAR(r.x0, c.want.x0, c.tolerance) << c.what;
    EXPECT_NEAR(r.y0, c.want.y0, c.tolerance) << c.what;
    EXPECT_NEAR(r.x1, c.want.x1, c.tolerance) << c.what;
    EXPECT_NEAR(r.y1, c.want.y1, c.tolerance) << c.what;
  }
}

// Paint bounds cover only what can be seen, unlike the frame bounds, which count invisible press
// areas too. In the inherited case the group's zero fill-opacity hides both fills, and only the
// second square has a stroke, so the result is that square alone. A stroke makes a shape count but
// adds no width to its bounds: the outline case expects the same corners as the filled one.
TEST(ArtLoader, PaintBoundsLeaveOutWhatShowsNothing) {
  struct Case {
    const char* what;
    std::string element;
    Rect want;  // empty: nothing shows
  } cases[] = {
      {"filled", R"x(<rect id="a" x="10" y="20" width="30" height="40"/>)x", {10, 20, 40, 60}},
      {"press area",
       R"x(<rect id="a" x="10" y="20" width="30" height="40" fill-opacity="0"/>)x",
       {}},
      {"outline",
       R"x(<rect id="a" x="10" y="20" width="30" height="40" fill="none" stroke="#000"/>)x",
       {10, 20, 40, 60}},
      {"no fill, no stroke",
       R"x(<rect id="a" x="10" y="20" width="30" height="40" fill="none"/>)x",
       {}},
      {"line without stroke", R"x(<line id="a" x1="0" y1="0" x2="9" y2="9"/>)x", {}},
      {"inherited",
       R"x(<g id="a" fill-opacity="0"><rect x="0" y="0" width="5" height="5"/><rect x="50" y="50" width="5" height="5" stroke="#000"/></g>)x",
       {50, 50, 55, 55}},
      {"transparent group",
       R"x(<g id="a" opacity="0"><rect x="0" y="0" width="5" height="5"/></g>)x",
       {}},
  };
  for (const auto& c : cases) {
    auto doc = ArtDocument::parse(svg(c.element), "t.svg");
    Rect got = doc->elements().at(0).paintBounds.at(0);
    // A case written as {} relies on a default Rect being empty(). Emptiness is compared for each
    // case, but corners only when something shows, as the corners of an empty Rect carry no
    // meaning here.
    EXPECT_EQ(got.empty(), c.want.empty()) << c.what;
    if (!c.want.empty())
      EXPECT_TRUE(got.x0 == c.want.x0 && got.y0 == c.want.y0 && got.x1 == c.want.x1 &&
                  got.y1 == c.want.y1)
          << c.what;
  }
  // Three shapes here have no id, and the named one between them must not be counted with them.
  auto doc = ArtDocument::parse(
      svg(R"x(<rect width="960" height="640"/><rect id="a" x="1" y="1" width="2" height="2"/><rect x="5" y="6" width="7" height="8" fill-opacity="0"/><path d="M10 10 H20 V30"/>)x"),
      "t.svg");
  ASSERT_EQ(doc->unnamed().size(), 2u) << "the unnamed drawing, an invisible rectangle left out";
  // Entry 1 has to be the path, whose H20 sets the right edge. Had the invisible rectangle been
  // kept, it would stand here with a right edge of 5 + 7 = 12.
  EXPECT_EQ(doc->unnamed()[1].paintBounds.x1, 20);
}

TEST(ArtLoader, NamedChildrenFramesAndMarks) {
  // Frame 2 is written before frame 1 and hidden, so neither document order nor display may decide
  // a frame's number or whether it gets bounds.
  auto doc = ArtDocument::parse(svg(R"x(
  <rect width="960" height="640" fill="#eee"/>
  <g id="dial"><circle cx="0" cy="0" r="2"/>
    <g data-frame="2" display="none"><rect x="10" y="10" width="10" height="10"/></g>
    <g data-frame="1"><rect x="0" y="0" width="5" height="5"/></g></g>
  <rect id="tile" x="0" y="0" width="10" height="10" data-rotation="270" data-pivot="0 0"/>
  <rect id="zone" x="0" y="0" width="10" height="10" fill-opacity="0" data-hit="1 2 3 4"/>
  <text id="label" x="0" y="20">A &amp; B</text>
  <linearGradient id="not-a-piece"/>)x"),
                                "t.svg");
  // The four are dial, tile, zone and label. The gradient has an id but draws nothing itself, so
  // it makes no piece.
  ASSERT_EQ(doc->elements().size(), 4u);
  Clip scene;
  doc->instantiate(scene, doc);
  Clip& dial = *scene.child("dial");
  ASSERT_EQ(dial.frameCount(), 2);
  // Frame 1 joins the circle, -2 to 2, with the square from 0 to 5, giving -2 to 5. Frame 2 joins
  // the same circle with the square from 10 to 20, so its right edge is 20.
  EXPECT_EQ(dial.frameBounds(1).x1, 5) << "frames are ordered by number, the common circle in each";
  EXPECT_EQ(dial.frameBounds(1).x0, -2);
  EXPECT_EQ(dial.frameBounds(2).x1, 20);
  Clip& tile = *scene.child("tile");
  // A turn of 270 reads back as -90, the same angle in signed form; code comparing rotations has
  // to expect that.
  EXPECT_EQ(tile.rotation(), -90);
  EXPECT_EQ(tile.pivot()->x, 0);
  // data-hit is x, y, width and height: 1 + 3 = 4. Read as two corners the right edge would be 3,
  // and the drawn rectangle would give 10.
  EXPECT_EQ(scene.child("zone")->hitArea().x1, 4);
  EXPECT_EQ(*scene.child("label")->text(), "A & B");
  EXPECT_EQ(scene.child("not-a-piece"), nullptr);
}

// The clips, not the document, decide what is written: the document hides frame 2 and shows `h`,
// and the clips say the reverse.
TEST(ArtLoader, WritesEachPieceInTheStateOfItsClip) {
  auto doc = ArtDocument::parse(
      svg(R"x(<g id="d"><g data-frame="1"><rect width="1" height="1" fill="#111"/></g><g data-frame="2" display="none"><rect width="1" height="1" fill="#222"/></g></g><rect id="h" width="2" height="2"/>)x"),
      "t.svg");
  Clip scene;
  doc->instantiate(scene, doc);
  scene.child("d")->gotoFrame(2);
  scene.child("h")->setVisible(false);
  std::string out;
  // The writer asks for a clip by the index of its element. This works because instantiate adds
  // the children in element order, so the two lists share their indexes.
  doc->writeContent(out, [&](int i) { return scene.children()[static_cast<size_t>(i)].get(); });
  EXPECT_EQ(out.find("#111"), std::string::npos);
  EXPECT_NE(out.find("#222"), std::string::npos);
  EXPECT_EQ(out.find("display=\"none\""), std::string::npos)
      << "the shown frame loses its display=none";
  EXPECT_EQ(out.find("id=\"h\""), std::string::npos) << "hidden pieces are not drawn";
}

// The browser fills a text piece in place: its inside must be what the
// whole-document writer puts there, wrapped lines and escapes included.
TEST(ArtLoader, TextInsideMatchesTheWholeDocument) {
  auto doc = ArtDocument::parse(
      svg(R"x(<text id="t" x="40" font-size="10" data-wrap="8">x</text><text id="u" x="0">y</text>)x"),
      "t.svg");
  Clip scene;
  doc->instantiate(scene, doc);
  scene.child("t")->setText("one two three <four>");
  scene.child("u")->setText("a & b");
  std::string whole;
  doc->writeContent(whole, [&](int i) { return scene.children()[static_cast<size_t>(i)].get(); });
  for (int i = 0; i < 2; ++i) {
    std::string inside;
    doc->writeText(inside, i, *scene.children()[static_cast<size_t>(i)]->text());
    // The ">" and "</text>" around the text make the match cover the element's whole inside, so a
    // missing or extra line at either end fails too.
    EXPECT_NE(whole.find(">" + inside + "</text>"), std::string::npos) << inside << " in " << whole;
  }
  // Element 0 wraps at 8: "one two" takes 7 characters, and "three" would bring the line to 13.
  // Each line repeats x so that it starts at the same left edge, and the second drops by 13 for a
  // font size of 10.
  std::string wrapped;
  doc->writeText(wrapped, 0, "one two three");
  EXPECT_EQ(
      wrapped,
      "<tspan x=\"40\" dy=\"0\">one two</tspan><tspan x=\"40\" dy=\"13.000000\">three</tspan>");
  // Element 1 has no data-wrap, so its text is only escaped, with no tspan around it.
  std::string plain;
  doc->writeText(plain, 1, "a < b");
  EXPECT_EQ(plain, "a &lt; b");
}

TEST(ArtLoader, FaultsNameTheFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    // Matched as a part of what(), so a case can pin down as little as the file name, as the
    // malformed XML one does.
    std::string message;
  } cases[] = {
      {"malformed XML", svg("<g id=\"a\">\n<rect/>\n"), "t.svg:"},
      {"not an svg", "<html/>", "t.svg:1: the root element is not <svg>"},
      {"bad path", svg("<rect/>\n<path id=\"p\" d=\"M0 0 L1 x\"/>"),
       "t.svg:3: p: bad number in path data"},
      {"unknown path command", svg("<path id=\"p\" d=\"M0 0 K1 1\"/>"),
       "t.svg:2: p: unknown path command 'K'"},
      {"frame gap", svg("<g id=\"d\">\n<g data-frame=\"1\"/>\n<g data-frame=\"3\"/></g>"),
       "t.svg:4: d: frames must be numbered"},
      {"twice the same id", svg("<rect id=\"a\"/>\n<rect id=\"a\"/>"),
       "t.svg:3: the id \"a\" is used twice"},
      {"bad transform", svg("<rect id=\"a\" transform=\"spin(3)\"/>"), "t.svg:2: a: bad transform"},
      {"bad length", svg("<rect id=\"a\" width=\"wide\"/>"), "t.svg:2: a: <rect> has a bad width"},
      {"fault deep in a piece", svg("<g id=\"lamp\">\n<g>\n<circle r=\"big\"/></g></g>"),
       "t.svg:4: lamp: <circle> has a bad r \"big\""},
      {"bad hit rectangle", svg("<rect id=\"a\" data-hit=\"1 2 3\"/>"),
       "t.svg:2: a: data-hit must be"},
      {"frame number beyond any count", svg("<g id=\"d\">\n<g data-frame=\"1e300\"/></g>"),
       "t.svg:3: d: bad data-frame \"1e300\""},
      {"nesting that would overflow the stack",
       svg("<g id=\"a\">\n" + repeat("<g>", 300) + repeat("</g>", 300) + "</g>"),
       "t.svg:3: elements nested more than 256 deep"},
  };
  // Reaching ADD_FAILURE means the parse accepted the text. An exception of another type is not
  // caught here, and fails the test as well.
  for (const auto& c : cases) {
    try {
      ArtDocument::parse(c.text, "t.svg");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

// The root, `a`, 200 groups and the rectangle make 203 levels, under the limit of 256 that the 300
// groups in the faults test go past.
TEST(ArtLoader, DeepButReasonableNestingLoads) {
  // Comments, CDATA and quoted '>' do not count as elements.
  auto doc = ArtDocument::parse(
      svg("<!-- <g><g><g> -->\n<g id=\"a\" data-note=\"a > b\">" + repeat("<g>", 200) +
          "<rect width=\"4\" height=\"2\"/><![CDATA[<g>]]>" + repeat("</g>", 200) + "</g>"),
      "t.svg");
  // This must stop the test when the piece is missing, since the next line reads through the
  // pointer.
  ASSERT_NE(doc->find("a"), nullptr);
  EXPECT_EQ(doc->find("a")->frameBounds[0].width(), 4);
}

// With no file opened there is no line to name, so the message goes straight from the path to the
// reason.
TEST(ArtLoader, MissingFileIsAnErrorNamingIt) {
  try {
    ArtDocument::load("/nonexistent/scene1_1.svg");
    ADD_FAILURE() << "no error";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/scene1_1.svg: cannot open"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace lockout
