/*
 * Plays and draws a skeletal animation. Each step() advances the track state and updatePose()
 * turns it into bone transforms, which draw() reads to build quads, gathering neighbours in draw
 * order that share texture and blend mode into one call through flush(). skeleton_ and state_ are
 * created together in setUp() or stay null together, so testing one of them is enough. Page
 * textures are looked up at set-up or fetched by pageTexture() on first use, then held by
 * reference.
 */
#include "engine/nodes/SkeletonNode.h"

#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/nodes/NodeServices.h"
#include "engine/spine/Atlas.h"
#include "engine/spine/RegionAttachment.h"
#include "engine/spine/SkeletonJson.h"

namespace engine {

namespace {

// Product of up to four 8-bit channels, kept in 8 bits.
uint8_t multiply(unsigned a, unsigned b, unsigned c, unsigned d) {
  // Four factors of 255 give 4228250625, which still fits 32 unsigned bits; a fifth would not. The
  // division truncates: 128, 128, 255, 255 gives 64.
  return static_cast<uint8_t>(a * b * c * d / (255u * 255u * 255u));
}

}  // namespace

SkeletonNode* SkeletonNode::createWithData(spine::SkeletonData* data) {
  if (data == nullptr) {
    logWarning("SkeletonNode: no skeleton data");
  }
  return createWithSetUp<SkeletonNode>(data);
}

SkeletonNode* SkeletonNode::createWithFile(const std::string& jsonFile,
                                           const std::string& atlasFile, float scale) {
  spine::SkeletonData* data = nullptr;
  const FileUtils& files = NodeServices::get().getFileUtils();
  // A failed atlas leaves data null; the node is still made, only empty and with a warning.
  if (spine::Atlas* atlas = spine::Atlas::createWithFile(files, atlasFile)) {
    spine::SkeletonJson json(atlas);
    json.setScale(scale);
    data = json.readSkeletonDataFile(files, jsonFile);
  }
  return createWithData(data);
}

bool SkeletonNode::setUp(spine::SkeletonData* data) {
  if (!Node::setUp()) {
    return false;
  }
  if (data != nullptr) {
    skeleton_ = std::make_unique<spine::Skeleton>(data);
    state_ = std::make_unique<spine::AnimationState>(data);
    keepLoadedPages();
    scheduleStep();
  }
  return true;
}

void SkeletonNode::keepLoadedPages() {
  const spine::Atlas* atlas = skeleton_->getData()->getAtlas();
  if (atlas == nullptr) {
    return;
  }
  // Pages a loading screen brought in are held from the start, so that an
  // effect still hidden keeps them through a purge of unused textures;
  // the others are read when first drawn.
  const TextureCache& cache = NodeServices::get().getTextureCache();
  pageTextures_.resize(atlas->getPages().size());
  for (size_t i = 0; i < pageTextures_.size(); ++i) {
    // An entry left null here is filled by pageTexture() when a draw needs it.
    pageTextures_[i] = cache.getTextureForKey(atlas->getPages()[i].path);
  }
}

spine::SkeletonData* SkeletonNode::getSkeletonData() const {
  return skeleton_ ? skeleton_->getData() : nullptr;
}

spine::TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
  if (!state_) {
    logWarning("SkeletonNode: no skeleton data to play \"%s\"", name.c_str());
    return nullptr;
  }
  spine::TrackEntry* entry = state_->setAnimation(track, name, loop);
  if (entry != nullptr) {
    // Posed at once, so a draw before the next step already shows the new animation.
    updatePose();
  }
  return entry;
}

spine::TrackEntry* SkeletonNode::getCurrent(int track) const {
  return state_ ? state_->getCurrent(track) : nullptr;
}

void SkeletonNode::clearTracks() {
  if (state_) {
    state_->clearTracks();
    updatePose();
  }
}

void SkeletonNode::setTimeScale(float scale) {
  timeScale_ = scale;
  if (state_) {
    state_->setTimeScale(scale);
  }
}

void SkeletonNode::step(float dt) {
  if (state_) {
    state_->update(dt);
    updatePose();
  }
}

void SkeletonNode::updatePose() {
  // The reset comes first because what no track sets would otherwise keep its value from an
  // earlier frame; world transforms come last since they are worked out from the local values just
  // applied.
  skeleton_->setToSetupPose();
  state_->apply(*skeleton_);
  skeleton_->updateWorldTransform();
}

Texture* SkeletonNode::pageTexture(int page) {
  // A negative page turns into a huge index, so the one comparison below rejects both ends of the
  // range.
  const size_t index = static_cast<size_t>(page);
  if (index >= pageTextures_.size()) {
    return nullptr;
  }
  // A page is asked of the cache until it is found, and then kept: the
  // atlas remembers a missing picture, so asking again costs a look-up.
  if (!pageTextures_[index]) {
    pageTextures_[index] = skeleton_->getData()->getAtlas()->loadPageTexture(
        NodeServices::get().getTextureCache(), page);
  }
  return pageTextures_[index].get();
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                        const ColorRGBA& color) {
  if (!skeleton_ || opacity == 0 || skeleton_->getData()->getAtlas() == nullptr) {
    return;
  }
  pageTextures_.resize(skeleton_->getData()->getAtlas()->getPages().size());
  const ColorRGBA& tint = skeleton_->getColor();
  const Texture* batchTexture = nullptr;
  BlendMode batchBlend = BlendMode::Normal;
  for (const int index : skeleton_->getDrawOrder()) {
    const spine::Slot& slot = skeleton_->getSlots()[static_cast<size_t>(index)];
    const spine::RegionAttachment* attachment = slot.getAttachment();
    if (attachment == nullptr || attachment->getRegion() == nullptr) {
      continue;
    }
    const Texture* texture = pageTexture(attachment->getRegion()->page);
    const ColorRGBA& own = attachment->color;
    const ColorRGBA& slotColor = slot.getColor();
    const ColorRGBA corner(multiply(color.r, tint.r, slotColor.r, own.r),
                           multiply(color.g, tint.g, slotColor.g, own.g),
                           multiply(color.b, tint.b, slotColor.b, own.b),
                           multiply(opacity, tint.a, slotColor.a, own.a));
    if (texture == nullptr || corner.a == 0) {
      continue;
    }
    const BlendMode blend = slot.getData().blendMode;
    // Draw order decides what covers what, so batches are cut, not sorted: pages 0, 0, 1, 0 with
    // equal blending make three calls.
    if (!vertices_.empty() && (texture != batchTexture || blend != batchBlend)) {
      flush(renderer, batchTexture, batchBlend);
    }
    batchTexture = texture;
    batchBlend = blend;
    PointF positions[4];
    attachment->computeWorldVertices(slot.getBone(), positions);
    // Indices count from the quad's first vertex in the batch: the second quad starts at 4 and
    // adds 4, 5, 6, 6, 7, 4.
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
      vertices_.push_back(Vertex{transform.apply(positions[i]), attachment->getUVs()[i], corner});
    }
    for (const int offset : {0, 1, 2, 2, 3, 0}) {
      indices_.push_back(first + offset);
    }
  }
  // Draws the last batch, which no later change of texture or blend has pushed out.
  flush(renderer, batchTexture, batchBlend);
}

void SkeletonNode::flush(Renderer& renderer, const Texture* texture, BlendMode blend) {
  if (!vertices_.empty()) {
    renderer.drawTriangles(texture, vertices_, indices_, blend);
  }
  vertices_.clear();
  indices_.clear();
}

RectF SkeletonNode::getBoundingBox() const {
  RectF bounds;
  // A skeleton without bounds, like a missing one, falls back to the plain node's box; otherwise
  // its bounds are carried into the parent's space.
  if (!skeleton_ || !skeleton_->getBounds(bounds)) {
    return Node::getBoundingBox();
  }
  return getNodeToParentTransform().apply(bounds);
}

}  // namespace engine
