#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/spine/AnimationState.h"
#include "engine/spine/Skeleton.h"
#include "engine/spine/SkeletonData.h"

namespace engine {

// Shows a skeletal animation: a skeleton posed by its animation state,
// its region attachments drawn as textured triangles in slot order, tinted
// by the node's colour and opacity and by each slot, blended per slot.
// The node's position is the skeleton's origin; its content size stays
// zero and its bounding box is what it draws. The skeleton data is shared,
// never copied. The node keeps a reference on every page texture that was
// loaded when it was made or that it has drawn since, so a purge of unused
// textures never takes a page from under it. A node without data
// (logged when made) draws nothing and plays nothing. Time advances in the node's step, so pausing
// the node holds the animation.
class SkeletonNode : public Node {
 public:
  // Shares `data`.
  static SkeletonNode* createWithData(spine::SkeletonData* data);
  // Reads the atlas and then the skeleton file at `scale`; the node alone
  // keeps what it read.
  static SkeletonNode* createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale = 1.0f);

  bool setUp(spine::SkeletonData* data);

  spine::SkeletonData* getSkeletonData() const;
  // Null for a node without data. Every step poses the skeleton afresh
  // from its setup pose and the tracks, so a change made here by hand
  // lasts until the next step.
  spine::Skeleton* getSkeleton() const { return skeleton_.get(); }
  spine::AnimationState* getState() const { return state_.get(); }

  // Plays the named animation on the track from its start. Null, logged,
  // for an unknown name: the node then goes on as it was.
  spine::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
  // Null when the track plays nothing.
  spine::TrackEntry* getCurrent(int track) const;
  void clearTracks();
  float getTimeScale() const { return timeScale_; }
  void setTimeScale(float scale);

  void step(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            const ColorRGBA& color) override;
  RectF getBoundingBox() const override;

 private:
  // Setup pose, then the tracks, then the world transforms.
  void updatePose();
  void keepLoadedPages();
  Texture* pageTexture(int page);
  void flush(Renderer& renderer, const Texture* texture, BlendMode blend);

  std::unique_ptr<spine::Skeleton> skeleton_;
  std::unique_ptr<spine::AnimationState> state_;
  float timeScale_ = 1.0f;
  // Drawing scratch, kept between frames to spare allocations.
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<RefPtr<Texture>> pageTextures_;
};

}  // namespace engine
