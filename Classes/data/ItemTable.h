#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Beast;

// The five items.
namespace ItemType {
enum : int { Protect = 1, Double = 2, Invisible = 3, Magnet = 4, Tsunami = 5 };
}

// What an item does in a run. The run model keeps one effect object per
// kind; several items may share a kind.
enum class ItemEffectKind : int { Shield, DoubleSouls, PassThrough, Magnet, TsunamiStop };

// What the number on a running item's status icon counts.
enum class ItemCounter : int {
  None,
  SecondsLeft,
  // Blank until the item is picked up: a shield bought for the run lasts
  // until it is spent, so it has no time to show.
  SecondsLeftOncePickedUp,
  StopsLeft,
};

struct ItemLevel {
  int upgradeCost;
  int seconds;
};

// Everything about one item that stays fixed while the game runs: what the
// shop and the run show of it, what its levels cost and give, what it does
// and where it is found. One row of the item table.
struct ItemDefinition {
  static constexpr int kLevels = 8;

  int type;
  const char* name;
  const char* description;
  const char* normalFileName;
  const char* selectedFileName;
  const char* disableFileName;
  const char* iconFileName;
  int buyCost;
  // Cost of the next level and the effect's seconds, levels 1 to 8.
  ItemLevel levels[kLevels];
  // False for an item counted in uses, not seconds: its levels leave the
  // duration alone.
  bool timed;
  // The text of a level's effect, from the level and the seconds in force.
  std::string (*info)(int level, int seconds);
  // Place in the shop's row and in the run's item popup, in item spaces
  // from the middle; negative to the left, halves for a row of even length.
  float rowSlot;
  ItemEffectKind effect;
  ItemCounter counter;
  // Bought before the run it lasts the whole run, and its icon says so.
  bool unlimitedWhenBought;
  // The selected beasts' bonus, in percent, that lengthens the effect; null
  // when no beast does.
  int (Beast::*durationBonus)() const;
  // Content id of its pickup in the world; null when it is only bought.
  const char* pickupId;
  // The flash shown when its pickup is taken, an animation of the pickup
  // effect's skeleton; null for none.
  const char* pickupAnimation;
  // The skeleton shown on the beast while the effect is on, and the cues
  // fired every frame it shows and every frame it does not; null and 0 for
  // an effect with nothing to show.
  const char* effectSkeleton;
  int32_t onCue;
  int32_t offCue;
};

namespace ItemTable {

// Every item, in type order.
const std::vector<ItemDefinition>& all();
// Null when no item has that type.
const ItemDefinition* find(int type);

}  // namespace ItemTable
