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
    std::optional<Rect> hitRect;    // data-hit="x y w h"
    double rotation = 0;            // data-rotation
    std::optional<Point> pivot;     // data-pivot
    std::optional<std::string> text;
  };

  // Throws ArtError naming the file and line.
  static std::shared_ptr<const ArtDocument> load(const std::filesystem::path& file);
  static std::shared_ptr<const ArtDocument> parse(std::string text, std::string fileName);
  ~ArtDocument();

  const std::string& fileName() const { return fileName_; }
  // The root's viewBox attribute as written ("0 0 960 640" for a scene).
  const std::string& viewBox() const { return viewBox_; }
  const std::vector<Element>& elements() const { return elements_; }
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
  // The inside of text element `element` showing `text`, broken into lines
  // as its data-wrap asks: what writeContent puts between its tags.
  void writeText(std::string& out, int element, const std::string& text) const;

 private:
  struct Impl;
  ArtDocument();
  std::string fileName_;
  std::string viewBox_;
  std::vector<Element> elements_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lockout
