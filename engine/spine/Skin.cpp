/*
 * Files attachments in a map under the pair of slot index and key, so the same key can serve
 * several slots without clashing.
 */
#include "engine/spine/Skin.h"

namespace engine::spine {

void Skin::setAttachment(int slot, const std::string& key,
                         std::unique_ptr<RegionAttachment> attachment) {
  attachments_[std::make_pair(slot, key)] = std::move(attachment);
}

const RegionAttachment* Skin::getAttachment(int slot, const std::string& key) const {
  auto found = attachments_.find(std::make_pair(slot, key));
  return found == attachments_.end() ? nullptr : found->second.get();
}

}  // namespace engine::spine
