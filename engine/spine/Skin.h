#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/spine/RegionAttachment.h"

namespace engine::spine {

// A named set of attachments, each under a slot and a key. Owned by the
// skeleton data.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& getName() const { return name_; }
  // Replaces what the slot had under that key.
  void setAttachment(int slot, const std::string& key,
                     std::unique_ptr<RegionAttachment> attachment);
  // Null when the skin has nothing under that slot and key.
  const RegionAttachment* getAttachment(int slot, const std::string& key) const;

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, std::unique_ptr<RegionAttachment>> attachments_;
};

}  // namespace engine::spine
