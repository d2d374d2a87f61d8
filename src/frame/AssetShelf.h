// The parsed contents of one assets folder: art files and texts, each read
// and parsed the first time a game asks for it. What the shelf holds is never
// changed once parsed (a game builds its own clips from a document), so games
// made one after another in one process (a fuzzer's inputs, random play's
// restarts) can share one shelf and skip the parsing without seeing anything
// of each other.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "display/ArtDocument.h"
#include "frame/Texts.h"

namespace lockout {

class AssetShelf {
 public:
  // Empty: $LOCKOUT_ASSETS or the built-in folder.
  explicit AssetShelf(std::filesystem::path assets = {});

  const std::filesystem::path& assets() const { return assets_; }
  // A file under art/; throws ArtError as ArtDocument::load does. A file that
  // fails is not kept, so each game that asks for it is told.
  std::shared_ptr<const ArtDocument> art(const std::string& relative);
  // text/<name>.json; throws as Texts::load does.
  const Texts& texts(const std::string& name);

 private:
  std::filesystem::path assets_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const ArtDocument>> art_;
  std::map<std::string, Texts> texts_;
};

}  // namespace lockout
