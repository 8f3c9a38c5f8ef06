#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/spine/AtlasPage.h"
#include "engine/spine/AtlasRegion.h"

namespace engine {
class FileUtils;
class Texture;
class TextureCache;
}  // namespace engine

namespace engine::spine {

// A texture atlas in the Spine/libGDX text format: pages, each with the
// regions packed on it. The atlas holds no pixels: a page's texture comes
// from the engine's texture cache when it is asked for, so a page that a
// loading screen has already loaded is shared, and one nobody loaded is read
// on first use. Shared by the skeleton data made over it.
class Atlas : public RefCounted {
 public:
  // Read through `files`; the pages lie beside the file. Null, logged, when
  // the file is missing or malformed.
  static Atlas* createWithFile(const FileUtils& files, const std::string& file);
  // `directory` is where the page pictures lie ("" or ending in '/');
  // `name` only labels complaints.
  static Atlas* createWithText(const std::string& text, const std::string& directory,
                               const std::string& name);
  bool setUp(const std::string& text, const std::string& directory, const std::string& name);

  const std::vector<AtlasPage>& getPages() const { return pages_; }
  // The first region of that name on any page; null when there is none.
  const AtlasRegion* findRegion(const std::string& name) const;
  // The page's texture through the texture cache; null when its picture
  // cannot be loaded. A page that failed once is not tried again, so a
  // missing picture is logged once and not on every frame.
  Texture* loadPageTexture(TextureCache& cache, int page) const;

 private:
  // Completes a region read from the text; false (logged) when it cannot
  // be placed on its page.
  bool addRegion(AtlasRegion& region, const std::string& name);

  std::vector<AtlasPage> pages_;
  std::vector<AtlasRegion> regions_;
  std::unordered_map<std::string, size_t> regionByName_;
  mutable std::vector<bool> pageMissing_;
};

}  // namespace engine::spine
