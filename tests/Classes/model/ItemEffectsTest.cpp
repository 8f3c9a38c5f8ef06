#include <gtest/gtest.h>

#include "data/ItemShop.h"
#include "data/ItemTable.h"
#include "engine/base/RefPtr.h"
#include "model/ItemEffects.h"

// An item whose kind had no effect object would be sold and shown but do
// nothing in a run.
TEST(ItemEffectsTest, EveryItemOfTheTableHasAnEffect) {
  const ItemEffects effects{RunParts{}};
  for (const ItemDefinition& row : ItemTable::all()) {
    engine::RefPtr<ItemShop> item = ItemShop::create(row.type);
    EXPECT_NE(effects.of(item.get()), nullptr) << "item " << row.type;
  }
  engine::RefPtr<ItemShop> unknown = ItemShop::create(0);
  EXPECT_EQ(effects.of(unknown.get()), nullptr);
  EXPECT_EQ(effects.of(nullptr), nullptr);
}
