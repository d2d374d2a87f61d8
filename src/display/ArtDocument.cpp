/*
 * Reads an SVG drawing into a list of named pieces with measured boxes, and writes it back out
 * with the pieces in a chosen state. load() hands a file's text to parse(), which checks the
 * nesting, builds the XML tree and measures the root's direct children; instantiate() then makes a
 * Clip per named piece, carrying the piece's index. The writers take that index back to the XML
 * node and copy its source text, choosing frames and replacing text on the way. This rests on
 * elements_ and Impl::nodes running in parallel, in document order. The nodes point into
 * Impl::buffer, so the buffer must neither move nor change once parse() has filled it.
 */
#include "display/ArtDocument.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <rapidxml/rapidxml.hpp>
#include <set>
#include <sstream>

#include "display/ArtError.h"
#include "display/Clip.h"
#include "display/PlainFile.h"
#include "display/SvgGeometry.h"
#include "display/TextWrap.h"

namespace lockout {

using Node = rapidxml::xml_node<char>;
using Attr = rapidxml::xml_attribute<char>;

namespace {

// Non-destructive parsing leaves the buffer as it was read: entities stay raw, names and values
// are not zero-terminated, and a node's pointers still give its offset in the file. Without
// element values, an element's text is found in its data nodes alone.
constexpr int kParseFlags = rapidxml::parse_non_destructive | rapidxml::parse_no_element_values;

// The size has to go with the pointer, since the name is followed directly by the rest of the
// file. The view lasts as long as the document's buffer.
std::string_view nameOf(const Node* n) {
  return {n->name(), n->name_size()};
}

// A missing attribute gives nullopt and an empty one an empty view, so comparing the result with a
// literal is simply false when the attribute is absent. The value is the raw text, with entities
// undecoded.
std::optional<std::string_view> attr(const Node* n, std::string_view name) {
  for (const Attr* a = n->first_attribute(); a; a = a->next_attribute())
    if (std::string_view(a->name(), a->name_size()) == name)
      return std::string_view(a->value(), a->value_size());
  return std::nullopt;
}

// The tags that can become a piece when they stand directly under the root; parse() passes over
// the rest.
bool isDrawable(std::string_view tag) {
  static const std::set<std::string_view> drawable = {"g",    "rect",     "circle",  "ellipse",
                                                      "line", "polyline", "polygon", "path",
                                                      "text", "image",    "use",     "a"};
  return drawable.count(tag) > 0;
}

// Tags whose content is not painted where it stands. They add nothing to a box, and at the top
// level writeDefs() writes them while writeUnnamedBefore() leaves them out.
bool isHiddenContainer(std::string_view tag) {
  static const std::set<std::string_view> hidden = {
      "defs",           "clipPath", "mask",   "pattern", "linearGradient",
      "radialGradient", "style",    "title",  "desc",    "metadata",
      "filter",         "symbol",   "marker", "script",  "foreignObject"};
  return hidden.count(tag) > 0;
}

// Decodes the five named XML entities in one pass, so what a decoded ampersand forms with the text
// after it is not decoded again. An ampersand with no semicolon after it is kept as a plain
// character.
std::string decodeEntities(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '&') {
      out += raw[i];
      continue;
    }
    size_t semi = raw.find(';', i);
    if (semi == std::string_view::npos) {
      out += raw[i];
      continue;
    }
    std::string_view ent = raw.substr(i + 1, semi - i - 1);
    if (ent == "amp")
      out += '&';
    else if (ent == "lt")
      out += '<';
    else if (ent == "gt")
      out += '>';
    else if (ent == "quot")
      out += '"';
    else if (ent == "apos")
      out += '\'';
    else {
      // Numeric references and unknown names are copied whole, from the ampersand to the
      // semicolon.
      out.append(raw.substr(i, semi - i + 1));
    }
    i = semi;
  }
  return out;
}

// No drawing nests this deep; a file that does would overflow the stack of
// the parser, which descends one call per element.
constexpr int kMostNesting = 256;
// Nor does any piece have this many frames.
constexpr int kMostFrames = 10000;
// A text wrapped wider than this many characters is not wrapped at all.
constexpr int kWidestWrap = 1000;
// No box of the game holds more lines than a stage could show.
constexpr int kMostLines = 100;

// Where the first element deeper than kMostNesting opens, or npos. Comments,
// CDATA, declarations and quoted attribute values are skipped; what is
// malformed otherwise is left for the parser to report.
size_t tooDeep(std::string_view t) {
  int depth = 0;
  // Gives the index of the last character of `end`, so that the loop's own step lands just after
  // it. When `end` is missing it gives the text's size, which finishes the scan.
  auto skipTo = [&](size_t from, std::string_view end) {
    size_t at = t.find(end, from);
    return at == std::string_view::npos ? t.size() : at + end.size() - 1;
  };
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '<') continue;
    std::string_view rest = t.substr(i);
    if (rest.starts_with("<!--"))
      i = skipTo(i + 4, "-->");
    else if (rest.starts_with("<![CDATA["))
      i = skipTo(i + 9, "]]>");
    else if (rest.starts_with("<?"))
      i = skipTo(i + 2, "?>");
    else if (rest.starts_with("<!"))
      i = skipTo(i + 2, ">");
    else if (rest.starts_with("</")) {
      // Held at zero, so that stray closing tags cannot build up a negative depth that would let
      // later elements nest past the limit.
      depth = std::max(0, depth - 1);
      i = skipTo(i + 2, ">");
    } else {
      // Finds the end of the start tag, passing over any ">" inside a quoted value; `quote` holds
      // the quote character that is open, or 0.
      size_t j = i + 1;
      for (char quote = 0; j < t.size() && (quote || t[j] != '>'); ++j)
        if (quote ? t[j] == quote : (t[j] == '"' || t[j] == '\'')) quote = quote ? 0 : t[j];
      // The order of the tests matters: a self-closing tag stops at the slash test, before the
      // depth is raised. The root counts as depth 1, so 256 nested elements pass and the 257th is
      // reported.
      if (j < t.size() && t[j - 1] != '/' && ++depth > kMostNesting) return i;
      i = j;
    }
  }
  return std::string_view::npos;
}

}  // namespace

// Keeps the XML library out of the class itself. The tree, `root` and `nodes` all refer to text in
// `buffer`, so they live and die together.
struct ArtDocument::Impl {
  std::vector<char> buffer;
  rapidxml::xml_document<char> doc;
  const Node* root = nullptr;
  std::vector<const Node*> nodes;  // one per element
  // Offsets in `buffer` where each line begins, ascending and starting with 0, as lineOf()'s
  // binary search needs.
  std::vector<size_t> lineStarts;
  std::string file;

  int lineOf(const char* p) const {
    size_t off = static_cast<size_t>(p - buffer.data());
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), off) -
                            lineStarts.begin());
  }
  // The piece being read, named in every fault found inside it.
  std::string piece;
  [[noreturn]] void fail(const Node* n, const std::string& what) const {
    bool named = piece.empty() || what.rfind(piece + ":", 0) == 0;
    throw ArtError::at(file, n ? lineOf(n->name()) : 0, named ? what : piece + ": " + what);
  }

  // The fallback stands for a missing attribute alone; one that is present but cannot be read is a
  // fault in the drawing and throws.
  double number(const Node* n, std::string_view name, double fallback = 0) const {
    auto v = attr(n, name);
    if (!v) return fallback;
    auto d = svg::parseLength(*v);
    if (!d)
      fail(n, "<" + std::string(nameOf(n)) + "> has a bad " + std::string(name) + " \"" +
                  std::string(*v) + "\"");
    return *d;
  }

  // Multiplies the node's own transform onto its parent's, so a descent that starts from the
  // identity gathers the transforms along the path. Without a transform the parent's matrix is
  // passed on as it is.
  Matrix transformOf(const Node* n, const Matrix& parent) const {
    auto t = attr(n, "transform");
    if (!t) return parent;
    auto m = svg::parseTransform(*t);
    if (!m) fail(n, "bad transform \"" + std::string(*t) + "\"");
    return parent * *m;
  }

  // Joins the character data in document order, going down into child elements, so a label split
  // into several spans is read as one string with nothing put between the parts.
  std::string textOf(const Node* n) const {
    std::string s;
    for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
      if (c->type() == rapidxml::node_data || c->type() == rapidxml::node_cdata)
        s.append(c->value(), c->value_size());
      else if (c->type() == rapidxml::node_element)
        s += textOf(c);
    }
    return decodeEntities(s);
  }

  // How a shape is painted, as far as telling a visible one from an
  // invisible press area goes; inherited down the tree.
  struct Paint {
    // The defaults of SVG itself: a shape that says nothing is filled and has no outline.
    bool fill = true, stroke = false;
    // A line has no inside to fill, so only a stroke makes it visible.
    bool shows(std::string_view tag) const { return stroke || (fill && tag != "line"); }
  };

  // `p` is the parent's paint, taken by value so that siblings do not affect each other. The zero
  // tests come after the colours and win over them: a node with a fill colour and a fill-opacity
  // of 0 first sets `fill` to true, then to false.
  static Paint paintOf(const Node* n, Paint p) {
    if (auto f = attr(n, "fill")) p.fill = *f != "none";
    if (attr(n, "fill-opacity") == std::string_view("0")) p.fill = false;
    if (auto s = attr(n, "stroke")) p.stroke = *s != "none";
    if (attr(n, "stroke-opacity") == std::string_view("0") ||
        attr(n, "stroke-width") == std::string_view("0"))
      p.stroke = false;
    return p;
  }

  // Adds the box of what `n` draws to `box`. With `paint`, only what shows
  // (not invisible press areas) is counted.
  void addBounds(const Node* n, const Matrix& parent, Rect& box, bool frameGroup = false,
                 const Paint* paint = nullptr) const {
    std::string_view tag = nameOf(n);
    if (isHiddenContainer(tag)) return;
    // A frame's group may be hidden in the file and still needs a box for when its frame is
    // chosen, so `frameGroup` lifts this test. It holds for that group alone: its children are
    // measured with the flag off.
    if (!frameGroup && attr(n, "display") == std::string_view("none")) return;
    Paint own;
    if (paint) {
      if (attr(n, "opacity") == std::string_view("0") ||
          attr(n, "visibility") == std::string_view("hidden"))
        return;
      // The node's own settings are laid over the inherited ones; a group hands the result on to
      // its children.
      own = paintOf(n, *paint);
    }
    Matrix m = transformOf(n, parent);
    // The size is checked before the paint, so a negative one is refused even on a shape that does
    // not show. The rectangle goes through the matrix first, and the box is that of the result.
    auto corners = [&](double x, double y, double w, double h) {
      if (w < 0 || h < 0) fail(n, "<" + std::string(tag) + "> has a negative size");
      if (!paint || own.shows(tag)) box.add(m.bounds(Rect::of(x, y, w, h)));
    };
    if (tag == "rect" || tag == "image") {
      corners(number(n, "x"), number(n, "y"), number(n, "width"), number(n, "height"));
    } else if (tag == "circle") {
      double r = number(n, "r");
      // A circle at cx 50 with r 10 gives x 40 and width 20. A negative radius becomes a negative
      // width and is refused by corners().
      corners(number(n, "cx") - r, number(n, "cy") - r, 2 * r, 2 * r);
    } else if (tag == "ellipse") {
      double rx = number(n, "rx"), ry = number(n, "ry");
      // An ellipse turned by a transform: sample its outline rather than its box.
      double cx = number(n, "cx"), cy = number(n, "cy");
      // Steps of a 32nd of pi take 64 points once round. Points 0, 16, 32 and 48 are the ends of
      // the axes, so an upright ellipse gets its full box; a turned one may come out about 0.1%
      // short.
      for (int k = 0; k < 64 && (!paint || own.shows(tag)); ++k) {
        double t = k * M_PI / 32;
        box.add(m.apply({cx + rx * std::cos(t), cy + ry * std::sin(t)}));
      }
    } else if (paint && !own.shows(tag) && tag != "g" && tag != "a") {
      // Groups and links are let through, because a child can bring back a fill or stroke that its
      // parent turned off. The shapes above have tested their paint themselves.
      return;  // a shape drawn in nothing
    } else if (tag == "line") {
      box.add(m.apply({number(n, "x1"), number(n, "y1")}));
      box.add(m.apply({number(n, "x2"), number(n, "y2")}));
    } else if (tag == "polyline" || tag == "polygon") {
      std::vector<double> v;
      auto pts = attr(n, "points");
      // An odd count of numbers would leave an x without its y, so it is refused; a shape without
      // points adds nothing.
      if (pts && (!svg::parseNumbers(*pts, v) || v.size() % 2 != 0))
        fail(n, "<" + std::string(tag) + "> has bad points");
      for (size_t i = 0; i + 1 < v.size(); i += 2) box.add(m.apply({v[i], v[i + 1]}));
    } else if (tag == "path") {
      std::string error;
      auto d = attr(n, "d");
      if (d && !svg::addPathBounds(*d, m, box, error)) fail(n, error);
    } else if (tag == "text") {
      // Text has no geometry of its own here; estimate its box from the font
      // size, so that a label can be pressed where it is drawn.
      double fs = number(n, "font-size", 16);
      double x = number(n, "x"), y = number(n, "y");
      // Checked here because parse() measures a piece before it reads its wrap and line count, and
      // can then turn both into whole numbers without further tests. A value such as 12.5 differs
      // from its floor and is refused.
      if (attr(n, "data-wrap")) {
        double wrap = number(n, "data-wrap");
        if (wrap < 0 || wrap > kWidestWrap || wrap != std::floor(wrap))
          fail(n, "data-wrap must be a whole number of characters from 0 to " +
                      std::to_string(kWidestWrap));
      }
      if (attr(n, "data-lines")) {
        double lines = number(n, "data-lines");
        if (lines < 0 || lines > kMostLines || lines != std::floor(lines))
          fail(n, "data-lines must be a whole number of lines from 0 to " +
                      std::to_string(kMostLines));
      }
      std::string t = textOf(n);
      double w = 0;
      for (size_t i = 0; i < t.size();) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        // The first byte of a UTF-8 character tells its length. Characters of three or four bytes,
        // as Chinese ones are, count a full font size and shorter ones 0.6 of it: at size 20 a
        // Chinese character adds 20, and "Go" adds 24.
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += len >= 3 ? fs : 0.6 * fs;
        i += static_cast<size_t>(len);
      }
      auto anchor = attr(n, "text-anchor");
      // x is where the text is anchored, so the box moves left by half its width or all of it: a
      // width of 24 centred on 50 starts at 38.
      if (anchor == std::string_view("middle")) x -= w / 2;
      if (anchor == std::string_view("end")) x -= w;
      // y is the baseline. At size 20 and y 100 the box runs from 84 to 104, leaving a fifth below
      // for descenders. Empty text adds no box.
      if (w > 0) corners(x, y - 0.8 * fs, w, fs);
    } else {
      // Groups, links and other tags without a shape of their own are measured by their children,
      // under the combined matrix and paint.
      for (const Node* c = n->first_node(); c; c = c->next_sibling())
        if (c->type() == rapidxml::node_element)
          addBounds(c, m, box, false, paint ? &own : nullptr);
    }
  }
};

ArtDocument::ArtDocument() : impl_(std::make_unique<Impl>()) {}
// Defined here, after Impl, because destroying the owned Impl needs its full type.
ArtDocument::~ArtDocument() = default;

std::shared_ptr<const ArtDocument> ArtDocument::load(const std::filesystem::path& file) {
  // An authors' copy of the art may hold anything: a pipe or a device in a
  // picture's place is refused at once rather than waited on or read for ever.
  PlainRead in = readPlainFile(file, kMostBytes, Links::Follow);
  switch (in.kind) {
    case PlainRead::Kind::Ok:
      return parse(std::move(in.text), file.string());
    case PlainRead::Kind::NotAFile:
      throw ArtError::at(file.string(), 0, "not a regular file");
    case PlainRead::Kind::TooLarge:
      throw ArtError::at(file.string(), 0,
                         "larger than " + std::to_string(kMostBytes >> 20) + " MB");
    default:
      throw ArtError::at(file.string(), 0, "cannot open the art file");
  }
}

// Builds the whole document or throws ArtError; a half-read one is not returned. The buffer and
// the line starts are filled first, since the faults found later are given by line, and the
// nesting is checked before the parser runs.
std::shared_ptr<const ArtDocument> ArtDocument::parse(std::string text, std::string fileName) {
  std::shared_ptr<ArtDocument> self(new ArtDocument());
  Impl& im = *self->impl_;
  self->fileName_ = fileName;
  im.file = fileName;
  // The parser needs a terminating zero and keeps pointers into what it reads, so the text is
  // copied into a buffer that the document owns.
  im.buffer.assign(text.begin(), text.end());
  im.buffer.push_back('\0');
  im.lineStarts.push_back(0);
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') im.lineStarts.push_back(i + 1);
  // upper_bound over starts gives the 1-based line number directly.
  if (size_t deep = tooDeep(text); deep != std::string_view::npos)
    throw ArtError::at(fileName, im.lineOf(im.buffer.data() + deep),
                       "elements nested more than " + std::to_string(kMostNesting) + " deep");
  try {
    im.doc.parse<kParseFlags>(im.buffer.data());
  } catch (const rapidxml::parse_error& e) {
    // The parser reports a position inside the buffer, which lineOf() can turn into a line.
    throw ArtError::at(fileName, im.lineOf(e.where<char>()),
                       std::string("malformed SVG: ") + e.what());
  }
  im.root = im.doc.first_node();
  while (im.root && im.root->type() != rapidxml::node_element) im.root = im.root->next_sibling();
  if (!im.root || nameOf(im.root) != "svg")
    throw ArtError::at(fileName, 1, "the root element is not <svg>");

  if (auto vb = attr(im.root, "viewBox")) self->viewBox_ = std::string(*vb);
  std::set<std::string, std::less<>> seen;
  // Only direct children of the root can become pieces; an id deeper down stays part of the piece
  // around it.
  for (const Node* n = im.root->first_node(); n; n = n->next_sibling()) {
    if (n->type() != rapidxml::node_element || !isDrawable(nameOf(n))) continue;
    auto id = attr(n, "id");
    if (!id || id->empty()) {
      // A drawable without an id is no piece. Its line and painted box are noted if it shows
      // anything, and the writers copy it as it stands.
      Rect paintBox;
      const Impl::Paint unset;
      im.piece.clear();
      im.addBounds(n, Matrix{}, paintBox, false, &unset);
      if (!paintBox.empty()) self->unnamed_.push_back({im.lineOf(n->name()), paintBox});
      continue;
    }
    Element el;
    el.id = std::string(*id);
    el.tag = std::string(nameOf(n));
    el.line = im.lineOf(n->name());
    // Cleared so that a repeated id is not reported under the name of the piece before it.
    im.piece.clear();
    if (!seen.insert(el.id).second) im.fail(n, "the id \"" + el.id + "\" is used twice");
    im.piece = el.id;

    // Children are measured one at a time below, so the piece's own transform has to be worked out
    // here and handed to them.
    Matrix m = im.transformOf(n, Matrix{});
    const Impl::Paint painted = Impl::paintOf(n, {});
    // Boxes of the children without data-frame, which belong to every frame: one of what they
    // cover, the other of what they visibly paint.
    Rect common, commonPaint;
    std::vector<std::pair<int, const Node*>> frames;
    for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
      if (c->type() != rapidxml::node_element) continue;
      if (auto f = attr(c, "data-frame")) {
        // Whole numbers from 1 up to the limit, checked before the conversion to int.
        auto k = svg::parseLength(*f);
        if (!k || *k < 1 || *k > kMostFrames || *k != std::floor(*k))
          im.fail(c, "bad data-frame \"" + std::string(*f) + "\"");
        frames.emplace_back(static_cast<int>(*k), c);
      } else {
        im.addBounds(c, m, common);
        im.addBounds(c, m, commonPaint, false, &painted);
      }
    }
    std::sort(frames.begin(), frames.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Once sorted, place i must hold frame i + 1, which catches both kinds of fault: 1, 3 fails
    // because place 1 holds 3, and 1, 1 fails because it holds 1.
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i].first != static_cast<int>(i) + 1)
        im.fail(frames[i].second,
                el.id + ": frames must be numbered 1, 2, 3 ... without gaps or repeats");
    const Impl::Paint unset;
    // Without numbered frames the piece has a single one, measured from its own node. The matrix
    // is the identity because addBounds() applies the node's transform itself. Either way there is
    // at least one box, so frame 1 can be looked up on any piece.
    if (frames.empty()) {
      Rect box, paintBox;
      im.addBounds(n, Matrix{}, box, true);
      im.addBounds(n, Matrix{}, paintBox, true, &unset);
      el.frameBounds.push_back(box);
      el.paintBounds.push_back(paintBox);
    } else {
      for (const auto& [k, fn] : frames) {
        // Each frame starts from the shared box: if that spans x from 0 to 10 and the frame's own
        // drawing 20 to 30, the frame's box spans 0 to 30.
        Rect box = common, paintBox = commonPaint;
        im.addBounds(fn, m, box, true);
        im.addBounds(fn, m, paintBox, true, &painted);
        el.frameBounds.push_back(box);
        el.paintBounds.push_back(paintBox);
      }
    }
    if (auto h = attr(n, "data-hit")) {
      std::vector<double> v;
      if (!svg::parseNumbers(*h, v) || v.size() != 4 || v[2] < 0 || v[3] < 0)
        im.fail(n, el.id + ": data-hit must be \"x y width height\"");
      // Kept as the file gives it; the piece's transform is not applied.
      el.hitRect = Rect::of(v[0], v[1], v[2], v[3]);
    }
    if (auto r = attr(n, "data-rotation")) {
      auto d = svg::parseLength(*r);
      if (!d) im.fail(n, el.id + ": bad data-rotation \"" + std::string(*r) + "\"");
      el.rotation = *d;
    }
    if (auto p = attr(n, "data-pivot")) {
      std::vector<double> v;
      if (!svg::parseNumbers(*p, v) || v.size() != 2)
        im.fail(n, el.id + ": data-pivot must be \"x y\"");
      // When no pivot is given it stays unset, and the writers turn the piece about the centre of
      // its current frame's box.
      el.pivot = Point{v[0], v[1]};
    }
    if (el.tag == "text") {
      el.text = im.textOf(n);
      // Checked as the element's box was measured.
      if (auto w = attr(n, "data-wrap"))
        el.wrap = static_cast<int>(svg::parseLength(*w).value_or(0));
      if (auto l = attr(n, "data-lines"))
        el.mostLines = static_cast<int>(svg::parseLength(*l).value_or(0));
    }
    // Both lists grow together, which keeps an element's index valid for its node.
    self->elements_.push_back(std::move(el));
    im.nodes.push_back(n);
  }
  return self;
}

// The pointer leads into this document's own list, so it must not outlive the document. Null for
// an unknown id.
const ArtDocument::Element* ArtDocument::find(std::string_view id) const {
  int i = indexOf(id);
  return i < 0 ? nullptr : &elements_[static_cast<size_t>(i)];
}

// Ids are unique once loaded, so the first match is the one; -1 when there is none.
int ArtDocument::indexOf(std::string_view id) const {
  for (size_t i = 0; i < elements_.size(); ++i)
    if (elements_[i].id == id) return static_cast<int>(i);
  return -1;
}

// `self` must be the shared pointer to this very document: every clip keeps a copy, so the drawing
// stays alive as long as a clip made from it does.
void ArtDocument::instantiate(Clip& parent, const std::shared_ptr<const ArtDocument>& self) const {
  for (size_t i = 0; i < elements_.size(); ++i) {
    const Element& el = elements_[i];
    auto clip = std::make_shared<Clip>(el.id);
    clip->setFrameBounds(el.frameBounds);
    clip->setHitRect(el.hitRect);
    clip->setRotation(el.rotation);
    if (el.pivot) clip->setPivot(*el.pivot);
    if (el.text) clip->setText(*el.text);
    clip->art = self;
    clip->artElement = static_cast<int>(i);
    parent.addChild(std::move(clip));
  }
}

// --- writing ---------------------------------------------------------------

namespace {

// For text, ampersands are escaped as well, because what is set at run time is plain text and not
// markup. Attribute mode leaves them alone, as raw values already hold entities.
void escapeInto(std::string& out, std::string_view s, bool attribute) {
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"' && attribute)
      out += "&quot;";
    else if (c == '&' && !attribute)
      out += "&amp;";
    else
      out += c;
  }
}

// Stops short of the closing bracket, so that the caller can end the tag either as an open or as
// an empty one. `dropDisplay` leaves out the attribute that would keep a chosen frame or a visible
// piece hidden.
void writeStartTag(std::string& out, const Node* n, bool dropDisplay) {
  out += '<';
  out.append(n->name(), n->name_size());
  for (const Attr* a = n->first_attribute(); a; a = a->next_attribute()) {
    std::string_view name(a->name(), a->name_size());
    if (dropDisplay && name == "display") continue;
    out += ' ';
    out += name;
    out += "=\"";
    // Values are kept raw (entities untouched); only a bare quote needs care.
    for (size_t i = 0; i < a->value_size(); ++i) {
      // A value written between single quotes in the file may hold a double quote, which would end
      // the value early in the output.
      char c = a->value()[i];
      if (c == '"')
        out += "&quot;";
      else
        out += c;
    }
    out += '"';
  }
}

// Declared ahead because writeNode() and writeChildren() call each other.
void writeNode(std::string& out, const Node* n, bool dropDisplay = false);

void writeChildren(std::string& out, const Node* n) {
  for (const Node* c = n->first_node(); c; c = c->next_sibling()) writeNode(out, c);
}

// Copies a node with everything below it. `dropDisplay` holds for this node alone; its children
// keep their display attribute.
void writeNode(std::string& out, const Node* n, bool dropDisplay) {
  switch (n->type()) {
    case rapidxml::node_element:
      writeStartTag(out, n, dropDisplay);
      if (!n->first_node()) {
        out += "/>";
        return;
      }
      out += '>';
      writeChildren(out, n);
      out += "</";
      out.append(n->name(), n->name_size());
      out += '>';
      return;
    case rapidxml::node_data:
      // The parser left the text raw, so it goes back without escaping; escaping it would encode
      // its entities a second time.
      out.append(n->value(), n->value_size());
      return;
    case rapidxml::node_cdata:
      out += "<![CDATA[";
      out.append(n->value(), n->value_size());
      out += "]]>";
      return;
    default:
      return;
  }
}

// Text set at run time (a bubble's line) may be longer than its box: with
// data-wrap="N" it is broken into lines of about N narrow characters (see
// TextWrap.h). Empty lines leave their room: the next line starts lower.
void writeWrapped(std::string& out, const Node* n, const std::string& text) {
  auto wrap = attr(n, "data-wrap");
  // Loading refused any other width; a text never drawn at load is wrapped not at all.
  double wide = wrap ? svg::parseLength(*wrap).value_or(0) : 0;
  int width = wide > 0 && wide <= kWidestWrap ? static_cast<int>(wide) : 0;
  if (width <= 0) {
    escapeInto(out, text, false);
    return;
  }
  // Each line becomes a span that repeats the text's x, which brings it back to the left edge or
  // anchor, and moves down by dy.
  std::vector<std::string> lines = wrapLines(text, width);
  auto x = attr(n, "x");
  double size = attr(n, "font-size") ? svg::parseLength(*attr(n, "font-size")).value_or(16) : 16;
  double dy = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    // The step adds up over skipped lines. At size 20, the lines "a", "" and "b" give dy 0 for
    // "a", then 26 for the empty line, which is not written, and 52 for "b", which lands two lines
    // below.
    if (k > 0) dy += size * 1.3;
    if (lines[k].empty() && k + 1 < lines.size()) continue;
    out += "<tspan x=\"" + std::string(x.value_or("0")) + "\" dy=\"" +
           (dy == 0 ? std::string("0") : std::to_string(dy)) + "\">";
    escapeInto(out, lines[k], false);
    out += "</tspan>";
    dy = 0;
  }
}

}  // namespace

// Writes the root's children in order, each named piece in the state of the clip that `stateOf`
// returns for its index. Without a function, or for a null clip, the piece is written as the file
// has it.
void ArtDocument::writeContent(std::string& out, const StateOf& stateOf) const {
  const Impl& im = *impl_;
  size_t next = 0;
  for (const Node* n = im.root->first_node(); n; n = n->next_sibling()) {
    // The nodes were gathered in this same order, so comparing with the next one is enough to
    // recognise a piece.
    bool named = next < im.nodes.size() && im.nodes[next] == n;
    if (!named) {
      writeNode(out, n);
      continue;
    }
    // Advanced before any of the exits below, so a hidden piece does not put the following indices
    // out of step.
    int index = static_cast<int>(next++);
    const Clip* state = stateOf ? stateOf(index) : nullptr;
    if (!state) {
      writeNode(out, n);
      continue;
    }
    if (!state->visible()) continue;
    const bool turned = state->rotation() != 0;
    if (turned) {
      const Element& el = elements_[static_cast<size_t>(index)];
      Point p = state->pivot() ? *state->pivot()
                               : el.frameBounds[static_cast<size_t>(state->frame() - 1)].centre();
      // The turn goes on a group around the piece, outside its own transform, because the frame
      // boxes that supply the default centre were measured with that transform applied. The clip's
      // frame counts from 1 and must be one the piece has.
      out += "<g transform=\"rotate(" + std::to_string(state->rotation()) + " " +
             std::to_string(p.x) + " " + std::to_string(p.y) + ")\">";
    }
    writeStartTag(out, n, true);
    out += '>';
    // The run-time text takes the place of all the children, spans included.
    if (state->text() && elements_[static_cast<size_t>(index)].tag == "text") {
      writeWrapped(out, n, *state->text());
    } else {
      for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
        // Children without data-frame are written whatever the frame; a numbered one only when it
        // matches, and then without its display attribute.
        auto f = c->type() == rapidxml::node_element ? attr(c, "data-frame") : std::nullopt;
        if (!f) {
          writeNode(out, c);
        } else if (svg::parseLength(*f).value_or(0) == state->frame()) {
          writeNode(out, c, true);
        }
      }
    }
    out += "</";
    out.append(n->name(), n->name_size());
    out += '>';
    if (turned) out += "</g>";
  }
}

// Writes the piece in frame 1 with the file's own text, whatever any clip says. An index out of
// range throws std::out_of_range.
void ArtDocument::writeElement(std::string& out, int element) const {
  const Node* n = impl_->nodes.at(static_cast<size_t>(element));
  writeStartTag(out, n, true);
  out += '>';
  for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
    auto f = c->type() == rapidxml::node_element ? attr(c, "data-frame") : std::nullopt;
    if (!f)
      writeNode(out, c);
    else if (svg::parseLength(*f).value_or(0) == 1)
      writeNode(out, c, true);
  }
  out += "</";
  out.append(n->name(), n->name_size());
  out += '>';
}

// As above, but for a given frame, and with `text` in place of the content if it is not null and
// the piece is a text. A turn is not written, so the caller has to add it.
void ArtDocument::writeElement(std::string& out, int element, int frame,
                               const std::string* text) const {
  const Node* n = impl_->nodes.at(static_cast<size_t>(element));
  writeStartTag(out, n, true);
  out += '>';
  if (text && elements_[static_cast<size_t>(element)].tag == "text") {
    writeWrapped(out, n, *text);
  } else {
    for (const Node* c = n->first_node(); c; c = c->next_sibling()) {
      auto f = c->type() == rapidxml::node_element ? attr(c, "data-frame") : std::nullopt;
      if (!f)
        writeNode(out, c);
      else if (svg::parseLength(*f).value_or(0) == frame)
        writeNode(out, c, true);
    }
  }
  out += "</";
  out.append(n->name(), n->name_size());
  out += '>';
}

// Writes what lies between the previous piece and this one. An index equal to the count of pieces
// is allowed and gives what follows the last: with a background, piece A and a frame line, index 0
// writes the background and index 1 the line.
void ArtDocument::writeUnnamedBefore(std::string& out, int element) const {
  const Impl& im = *impl_;
  const size_t k = static_cast<size_t>(element);
  const Node* from = k == 0 ? im.root->first_node() : im.nodes.at(k - 1)->next_sibling();
  const Node* to = k < im.nodes.size() ? im.nodes[k] : nullptr;
  for (const Node* n = from; n && n != to; n = n->next_sibling())
    if (n->type() == rapidxml::node_element && !isHiddenContainer(nameOf(n))) writeNode(out, n);
}

// The counterpart of writeUnnamedBefore(). Definitions from here, unnamed elements from there and
// pieces from writeElement() together cover each top-level element once.
void ArtDocument::writeDefs(std::string& out) const {
  for (const Node* n = impl_->root->first_node(); n; n = n->next_sibling())
    if (n->type() == rapidxml::node_element && isHiddenContainer(nameOf(n))) writeNode(out, n);
}

// Gives the inside of the text element alone, for a caller that already has the element itself in
// place.
void ArtDocument::writeText(std::string& out, int element, const std::string& text) const {
  writeWrapped(out, impl_->nodes.at(static_cast<size_t>(element)), text);
}

// Uses the wrap read at load time, which is set from the file for text pieces alone. An index out
// of range throws std::out_of_range.
std::vector<std::string> ArtDocument::lines(int element, const std::string& text) const {
  return wrapLines(text, elements_.at(static_cast<size_t>(element)).wrap);
}

}  // namespace lockout
