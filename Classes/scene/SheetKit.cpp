/*
 * Loads texture sheets through the texture cache, waits until every texture of a load has
 * reported, then publishes the sprite frames and keeps the textures referenced. A pending load is
 * a shared record in loads_; the cache's callbacks hold it weakly and go through report, which
 * counts them, to finish, which moves the textures into held_. Unloading or releasing flags the
 * record and drops it from loads_, so late callbacks change nothing.
 */
#include "scene/SheetKit.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"

struct SheetKit::Load {
  int id = 0;
  ResourceManifest::SheetList sheets;
  // Runs parallel to sheets by index, since textures may arrive in any order. A slot stays null
  // when its file is missing or failed to load.
  std::vector<engine::RefPtr<engine::Texture>> textures;
  int loaded = 0;
  Progress progress;
  Done done;
  // Set when the load is cancelled; callbacks still queued in the texture
  // cache then find it and do nothing.
  bool cancelled = false;

  bool has(const std::string& sheet) const {
    return std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
  }
};

SheetKit::SheetKit(std::string prefix)
    : SheetKit(std::move(prefix), engine::Director::getInstance()->getFileUtils(),
               engine::Director::getInstance()->getTextureCache(),
               engine::Director::getInstance()->getSpriteFrameCache()) {}

SheetKit::SheetKit(std::string prefix, const engine::FileUtils& files,
                   engine::TextureCache& textures, engine::SpriteFrameCache& frames)
    : prefix_(std::move(prefix)), files_(files), textures_(textures), frames_(frames) {}

SheetKit::~SheetKit() {
  releaseAll();
}

int SheetKit::load(const ResourceManifest::SheetList& sheets, Progress progress, Done done) {
  auto load = std::make_shared<Load>();
  load->id = nextId_++;
  load->sheets = sheets;
  load->textures.resize(sheets.size());
  load->progress = std::move(progress);
  load->done = std::move(done);
  // Registered before the first request, because a missing file can report and even finish the
  // load inside this call.
  loads_[load->id] = load;
  if (sheets.empty()) {
    finish(load);
    return load->id;
  }
  // A progress callback may unload or release during a missing file's report; the flag then stops
  // further requests.
  for (size_t i = 0; i < sheets.size() && !load->cancelled; ++i) {
    const std::string file = textureFile(sheets[i]);
    if (!files_.isFileExist(file)) {
      report(load, i, nullptr);
      continue;
    }
    std::weak_ptr<Load> weak = load;
    textures_.addImageAsync(file, [this, weak, i](engine::Texture* texture) {
      // The kit owns its loads: a load still alive means the kit is too.
      if (std::shared_ptr<Load> alive = weak.lock()) {
        if (!alive->cancelled) {
          report(alive, i, texture);
        }
      }
    });
  }
  return load->id;
}

void SheetKit::report(const std::shared_ptr<Load>& load, size_t index, engine::Texture* texture) {
  load->textures[index] = texture;
  ++load->loaded;
  const int total = static_cast<int>(load->sheets.size());
  if (load->progress) {
    load->progress(load->loaded, total);
  }
  // The callback may have cancelled the load or destroyed the kit, so the flag is tested before
  // any member is touched.
  if (!load->cancelled && load->loaded == total) {
    finish(load);
  }
}

void SheetKit::finish(const std::shared_ptr<Load>& load) {
  // Erased first, so isLoading is already false when done runs. The caller's own pointer keeps the
  // record alive.
  loads_.erase(load->id);
  for (size_t i = 0; i < load->sheets.size(); ++i) {
    const std::string& sheet = load->sheets[i];
    addSpriteFrames(sheet);
    if (load->textures[i]) {
      held_[sheet] = load->textures[i];
    }
  }
  // Comes last because done may start another load or destroy the kit.
  if (load->done) {
    load->done();
  }
}

void SheetKit::addSpriteFrames(const std::string& sheet) {
  if (ResourceManifest::isSpriteFrameValid(sheet)) {
    frames_.addSpriteFramesWithFile(frameFile(sheet), textureFile(sheet));
  }
}

void SheetKit::loadNow(const ResourceManifest::SheetList& sheets) {
  for (const std::string& sheet : sheets) {
    if (engine::Texture* texture = textures_.addImage(textureFile(sheet))) {
      held_[sheet] = texture;
    }
    addSpriteFrames(sheet);
  }
}

void SheetKit::keep(const ResourceManifest::SheetList& sheets) {
  for (const std::string& sheet : sheets) {
    if (engine::Texture* texture = textures_.getTextureForKey(textureFile(sheet))) {
      held_[sheet] = texture;
    }
  }
}

void SheetKit::unload(const ResourceManifest::SheetList& sheets) {
  for (auto it = loads_.begin(); it != loads_.end();) {
    const Load& load = *it->second;
    const bool shared = std::any_of(sheets.begin(), sheets.end(),
                                    [&load](const std::string& sheet) { return load.has(sheet); });
    // One shared sheet cancels the whole load: with A and B in flight, unloading B also ends A's
    // load, and its done never runs.
    if (shared) {
      it->second->cancelled = true;
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (const std::string& sheet : sheets) {
    if (ResourceManifest::isSpriteFrameValid(sheet)) {
      frames_.removeSpriteFramesFromFile(frameFile(sheet));
    }
    textures_.removeTextureForKey(textureFile(sheet));
    held_.erase(sheet);
  }
}

void SheetKit::releaseAll() {
  for (auto& entry : loads_) {
    // The flag is needed besides the clear: a load now running its progress callback is still held
    // by its caller and would otherwise go on to finish.
    entry.second->cancelled = true;
  }
  loads_.clear();
  held_.clear();
}
