/*
 * Answers requests for art and texts from two maps, loading a file with the mutex held when its
 * name is new.
 */
#include "frame/AssetShelf.h"

#include <cstdlib>

#ifndef LOCKOUT_ASSET_DIR
#define LOCKOUT_ASSET_DIR "assets"
#endif

namespace lockout {

AssetShelf::AssetShelf(std::filesystem::path assets) : assets_(std::move(assets)) {
  if (assets_.empty()) {
    const char* env = std::getenv("LOCKOUT_ASSETS");
    assets_ = env && *env ? env : LOCKOUT_ASSET_DIR;
  }
}

std::shared_ptr<const ArtDocument> AssetShelf::art(const std::string& relative) {
  std::lock_guard lock(mutex_);
  auto it = art_.find(relative);
  if (it != art_.end()) return it->second;
  return art_.emplace(relative, ArtDocument::load(assets_ / "art" / relative)).first->second;
}

const Texts& AssetShelf::texts(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto it = texts_.find(name);
  if (it != texts_.end()) return it->second;
  // The reference outlives the lock: nothing is taken out of the map, and std::map leaves its
  // entries in place as others are added.
  return texts_.emplace(name, Texts::load(assets_ / "text" / (name + ".json"))).first->second;
}

}  // namespace lockout
