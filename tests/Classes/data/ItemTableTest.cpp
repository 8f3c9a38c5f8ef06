#include <gtest/gtest.h>

#include <set>

#include "data/ItemShop.h"
#include "data/ItemTable.h"
#include "engine/base/RefPtr.h"

// Two items on one place in the shop's row or the run's popup would hide
// one behind the other, and two rows of one type would make the second
// unreachable.
TEST(ItemTableTest, EveryItemHasItsOwnTypeAndItsOwnPlaceInTheRow) {
  std::set<int> types;
  std::set<float> slots;
  for (const ItemDefinition& item : ItemTable::all()) {
    EXPECT_TRUE(types.insert(item.type).second) << "type " << item.type << " twice";
    EXPECT_TRUE(slots.insert(item.rowSlot).second) << "slot " << item.rowSlot << " twice";
    EXPECT_EQ(ItemTable::find(item.type), &item);
    EXPECT_NE(item.info, nullptr) << item.type;
  }
  EXPECT_EQ(ItemTable::find(0), nullptr);
  EXPECT_EQ(ItemTable::find(static_cast<int>(ItemTable::all().size()) + 1), nullptr);
}

TEST(ItemTableTest, AnItemCountedInUsesKeepsItsDurationThroughLevels) {
  engine::RefPtr<ItemShop> tsunami = ItemShop::create(ItemType::Tsunami);
  tsunami->setTimeAffected(4);
  tsunami->setCurrentLevel(3);
  EXPECT_EQ(tsunami->getUpgradeCost(), 10000);
  EXPECT_EQ(tsunami->getTimeAffected(), 4);
  EXPECT_EQ(tsunami->getDefinition(), ItemTable::find(ItemType::Tsunami));
}
