// One SVG file of the game's art, parsed once. Its top-level drawable
// elements with an `id` are the named children of a scene (or of the UI, or
// the items of an item sheet); groups marked `data-frame="k"` are frames.
// The document can write itself back as SVG with each named element drawn in
// the state of a clip, which is how stills of any scene in any state are made.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Geometry.h"

namespace lockout {

class Clip;

class ArtDocument {
 public:
  struct Element {
    std::string id;
    std::string tag;
    int line = 0;
    std::vector<Rect> frameBounds;  // one per frame, in stage units
    std::vector<Rect> paintBounds;  // the same for what shows (invisible press areas left out)
    std::optional<Rect> hitRect;    // data-hit="x y w h"
    double rotation = 0;            // data-rotation
    std::optional<Point> pivot;     // data-pivot
    std::optional<std::string> text;
    // A text set at run time: the width of its lines in narrow characters
    // (data-wrap, 0 for one line) and the most lines its box holds
    // (data-lines, 0 for no bound).
    int wrap = 0;
    int mostLines = 0;
  };

  // Far more than any picture of the game; a larger file is not read.
  static constexpr std::size_t kMostBytes = 16 << 20;
  // Throws ArtError naming the file and line; only a regular file is read.
  static std::shared_ptr<const ArtDocument> load(const std::filesystem::path& file);
  static std::shared_ptr<const ArtDocument> parse(std::string text, std::string fileName);
  ~ArtDocument();

  const std::string& fileName() const { return fileName_; }
  // The root's viewBox attribute as written ("0 0 960 640" for a scene).
  const std::string& viewBox() const { return viewBox_; }
  const std::vector<Element>& elements() const { return elements_; }
  // The drawing between named elements (the background), each top-level
  // element with the box of what it shows.
  struct Unnamed {
    int line = 0;
    Rect paintBounds;
  };
  const std::vector<Unnamed>& unnamed() const { return unnamed_; }
  const Element* find(std::string_view id) const;
  int indexOf(std::string_view id) const;

  // Adds one clip per named element to `parent`, in stacking order.
  void instantiate(Clip& parent, const std::shared_ptr<const ArtDocument>& self) const;

  // The content of the root, as SVG, each named element drawn as
  // `stateOf(index)` says (nullptr: as in the file's first frame).
  using StateOf = std::function<const Clip*(int element)>;
  void writeContent(std::string& out, const StateOf& stateOf) const;
  // One named element alone (its first frame), for item pictures.
  void writeElement(std::string& out, int element) const;
  // One named element alone in frame `frame`, a text element saying `text`
  // when given, unturned: the desktop draws each piece apart and turns it.
  void writeElement(std::string& out, int element, int frame, const std::string* text) const;
  // The unnamed drawing that lies just beneath named element `element`, after
  // the one before it (elements().size(): above the last), without definitions.
  void writeUnnamedBefore(std::string& out, int element) const;
  // The document's definitions (gradients, patterns, styles ...), which a
  // picture of one part of it needs as well.
  void writeDefs(std::string& out) const;
  // The inside of text element `element` showing `text`, broken into lines
  // as its data-wrap asks: what writeContent puts between its tags.
  void writeText(std::string& out, int element, const std::string& text) const;
  // The lines that text element `element` breaks `text` into.
  std::vector<std::string> lines(int element, const std::string& text) const;

 private:
  struct Impl;
  ArtDocument();
  std::string fileName_;
  std::string viewBox_;
  std::vector<Element> elements_;
  std::vector<Unnamed> unnamed_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lockout
