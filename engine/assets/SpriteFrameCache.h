#pragma once

#include <map>
#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Every sprite frame the loaded sheets provide, by name.
class SpriteFrameCache {
 public:
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when no loaded sheet has the name.
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeAllSpriteFrames() { frames_.clear(); }
  size_t getFrameCount() const { return frames_.size(); }

 private:
  std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
