/*
 * Defines the fixed data of the five items and the functions that word their level effects. The
 * rows are built once, on the first call of all(), and shared from then on; find searches the same
 * list, so both hand out the same objects. Each row carries a pointer to its text function, which
 * lets ItemShop refresh an item's info without knowing which item it is. The player document's
 * default items follow this list too, so a new row also reaches new players' saves.
 */
#include "data/ItemTable.h"

#include "data/Beast.h"
#include "data/TextFormat.h"
#include "framework/EventCode.h"

namespace {

// The level goes unused, but the parameter stays so that the function fits the row's `info`
// pointer, which has one signature for all items.
std::string protectInfo(int, int seconds) {
  return formatText("Protect duration by %d seconds", seconds);
}

std::string doubleInfo(int, int seconds) {
  return formatText("Double duration by %d seconds", seconds);
}

// The invisible run is told in metres covered at its speed.
std::string invisibleInfo(int, int seconds) {
  // Level 1 with 6 seconds gives 6 * 20 - 60 = 60 meters, and level 8 with 17 seconds gives 280.
  // Three seconds or fewer would give zero or a negative distance.
  return formatText("Pass through obstacles in %d meters", seconds * 20 - 60);
}

std::string magnetInfo(int, int seconds) {
  return formatText("Magneto duration by %d seconds", seconds);
}

// Told by level alone, as this item's seconds are all 0: level 3 reads "Stop the Tsunami 3 times".
// Level 1 has its own wording for the singular.
std::string tsunamiInfo(int level, int) {
  return level == 1 ? std::string("Stop the Tsunami one time")
                    : formatText("Stop the Tsunami %d times", level);
}

// Values are matched to the fields of ItemDefinition by position, so a field added or moved there
// must be added or moved in every row. The rows stand in type order, as the header promises, while
// rowSlot sets the place on screen: from left to right tsunami, double, magnet, protect,
// invisible. Each row needs eight level pairs, since missing ones would silently become zeros. The
// last pair repeats the cost before it.
std::vector<ItemDefinition> makeItems() {
  return {
      {ItemType::Protect,
       "PROTECT",
       "Helps Protect you from obstacles !",
       "button_protect_toggle_normal.png",
       "button_protect_toggle_selected.png",
       "button_protect_toggle_disable.png",
       "icon_protect.png",
       /*buyCost=*/300,
       {{500, 15},
        {1000, 20},
        {3000, 25},
        {5000, 30},
        {7000, 35},
        {10000, 40},
        {15000, 45},
        {15000, 50}},
       /*timed=*/true,
       protectInfo,
       /*rowSlot=*/1.0f,
       ItemEffectKind::Shield,
       ItemCounter::SecondsLeftOncePickedUp,
       /*unlimitedWhenBought=*/false,
       /*durationBonus=*/&Beast::getProtectBonus,
       /*pickupId=*/"c141df72-3989-43df-9748-94273e897e18",
       /*pickupAnimation=*/"animation-01",
       /*effectSkeleton=*/"datas_ani/data_405.atlas",
       EventCode::ProtectOnCue,
       EventCode::ProtectOffCue},
      {ItemType::Double,
       "DOUBLE",
       "Double souls earned, more soul - more upgrades !",
       "button_double_toggle_normal.png",
       "button_double_toggle_selected.png",
       "button_double_toggle_disable.png",
       "icon_double.png",
       /*buyCost=*/500,
       {{500, 10},
        {1000, 12},
        {3000, 15},
        {6000, 17},
        {10000, 20},
        {15000, 22},
        {20000, 25},
        {20000, 30}},
       /*timed=*/true,
       doubleInfo,
       /*rowSlot=*/-1.0f,
       ItemEffectKind::DoubleSouls,
       ItemCounter::SecondsLeft,
       /*unlimitedWhenBought=*/true,
       /*durationBonus=*/nullptr,
       /*pickupId=*/"aea07235-75df-4df1-95a8-4fccb1be7abf",
       /*pickupAnimation=*/"animation-02",
       /*effectSkeleton=*/nullptr,
       0,
       0},
      {ItemType::Invisible,
       "INVISIBLE",
       "Very useful, pass through obstacles like Superman !",
       "button_invisible_toggle_normal.png",
       "button_invisible_toggle_selected.png",
       "button_invisible_toggle_disable.png",
       "icon_invisible.png",
       /*buyCost=*/300,
       {{500, 6},
        {1000, 7},
        {3000, 9},
        {5000, 10},
        {7000, 12},
        {10000, 13},
        {15000, 15},
        {15000, 17}},
       /*timed=*/true,
       invisibleInfo,
       /*rowSlot=*/2.0f,
       ItemEffectKind::PassThrough,
       ItemCounter::None,
       /*unlimitedWhenBought=*/false,
       /*durationBonus=*/&Beast::getInvisibleBonus,
       /*pickupId=*/"8e551193-5aa5-4db7-acd0-561c8d53a4ca",
       /*pickupAnimation=*/"animation-03",
       /*effectSkeleton=*/"datas_ani/data_401.atlas",
       EventCode::InvisibleOnCue,
       EventCode::InvisibleOffCue},
      {ItemType::Magnet,
       "MAGNETO",
       "Soul is your life, don't wasted it !",
       "button_magnet_toggle_normal.png",
       "button_magnet_toggle_selected.png",
       "button_magnet_toggle_disable.png",
       "icon_magnet.png",
       /*buyCost=*/500,
       {{500, 10},
        {1000, 12},
        {3000, 15},
        {6000, 17},
        {10000, 20},
        {15000, 22},
        {20000, 25},
        {20000, 30}},
       /*timed=*/true,
       magnetInfo,
       /*rowSlot=*/0.0f,
       ItemEffectKind::Magnet,
       ItemCounter::SecondsLeft,
       /*unlimitedWhenBought=*/true,
       /*durationBonus=*/&Beast::getMagnetBonus,
       /*pickupId=*/"255b4502-a6d5-4d6a-a76d-5fb4ecf32f05",
       /*pickupAnimation=*/"animation-04",
       /*effectSkeleton=*/nullptr,
       0,
       0},
      {ItemType::Tsunami,
       "TSUNAMI",
       "TSUNAMI is COMING, but you can STOP it !",
       "button_tsunami_toggle_normal.png",
       "button_tsunami_toggle_selected.png",
       "button_tsunami_toggle_disable.png",
       "icon_tsunami.png",
       /*buyCost=*/1000,
       {{1000, 0},
        {5000, 0},
        {10000, 0},
        {15000, 0},
        {25000, 0},
        {35000, 0},
        {50000, 0},
        {50000, 0}},
       /*timed=*/false,
       tsunamiInfo,
       /*rowSlot=*/-2.0f,
       ItemEffectKind::TsunamiStop,
       ItemCounter::StopsLeft,
       /*unlimitedWhenBought=*/false,
       /*durationBonus=*/nullptr,
       /*pickupId=*/nullptr,
       /*pickupAnimation=*/nullptr,
       /*effectSkeleton=*/nullptr,
       0,
       0},
  };
}

}  // namespace

namespace ItemTable {

const std::vector<ItemDefinition>& all() {
  // A local static is built on first use, so the table is ready even for code that runs during
  // static initialization. The list is const and never resized, which keeps pointers into it
  // valid.
  static const std::vector<ItemDefinition> kItems = makeItems();
  return kItems;
}

// The pointer leads into the shared table, so callers must not delete it. Types are compared one
// by one and not used as an index, so 0 or any other unknown number is a harmless miss.
const ItemDefinition* find(int type) {
  for (const ItemDefinition& item : all()) {
    if (item.type == type) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace ItemTable
