/*
 * Builds one effect object per kind of item effect and finds the right one for a shop item. The
 * constructor hands the same run parts to each effect, and each keeps its own copy of those
 * pointers. A look-up goes from the item to its table row, from the row to the kind, and from the
 * kind to the effect.
 */
#include "model/ItemEffects.h"

#include "data/ItemShop.h"
#include "model/DoubleSoulsEffect.h"
#include "model/MagnetEffect.h"
#include "model/PassThroughEffect.h"
#include "model/ShieldEffect.h"
#include "model/TsunamiStopEffect.h"

ItemEffects::ItemEffects(const RunParts& parts) {
  effects_[ItemEffectKind::Shield] = std::make_unique<ShieldEffect>(parts);
  effects_[ItemEffectKind::DoubleSouls] = std::make_unique<DoubleSoulsEffect>(parts);
  effects_[ItemEffectKind::PassThrough] = std::make_unique<PassThroughEffect>(parts);
  effects_[ItemEffectKind::Magnet] = std::make_unique<MagnetEffect>(parts);
  effects_[ItemEffectKind::TsunamiStop] = std::make_unique<TsunamiStopEffect>(parts);
}

// The map keeps ownership, so the pointer is good only while this object lives. A
// default-constructed object has an empty map and answers null for every item.
const ItemEffect* ItemEffects::of(const ItemShop* item) const {
  const ItemDefinition* definition = item != nullptr ? item->getDefinition() : nullptr;
  if (definition == nullptr) {
    return nullptr;
  }
  auto found = effects_.find(definition->effect);
  return found != effects_.end() ? found->second.get() : nullptr;
}
