#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Diagnostics.h"
#include "FileUtil.h"
#include "ItemList.h"
#include "data/ItemTable.h"

namespace {

// The game's item table and the content's item list must name the same items: an item in
// the table alone would show missing pictures, one in the list alone pictures nobody shows.
TEST(ItemContentTest, TheContentDrawsEveryItemOfTheGameAndNoOther) {
  const std::string file = std::string(KOVA_CONTENT_DIR) + "/items.txt";
  std::string text;
  ASSERT_TRUE(assetgen::readFile(file, &text));
  assetgen::Diagnostics diag;
  assetgen::ItemList list;
  ASSERT_TRUE(list.parse(text, file, diag)) << diag.messages().front();
  std::map<int, const assetgen::ItemArt*> byType;
  for (const assetgen::ItemArt& art : list.items())
    byType[art.type] = &art;
  ASSERT_EQ(byType.size(), ItemTable::all().size());
  for (const ItemDefinition& item : ItemTable::all()) {
    ASSERT_EQ(byType.count(item.type), 1u) << "item " << item.type << " is not drawn";
    const assetgen::ItemArt& art = *byType[item.type];
    const std::string stem = "button_" + art.code + "_toggle_";
    EXPECT_EQ(item.normalFileName, stem + "normal.png");
    EXPECT_EQ(item.selectedFileName, stem + "selected.png");
    EXPECT_EQ(item.disableFileName, stem + "disable.png");
    EXPECT_EQ(item.iconFileName, "icon_" + art.code + ".png");
    EXPECT_EQ(art.pickup, item.pickupId != nullptr) << art.code;
    EXPECT_EQ(item.pickupAnimation != nullptr, item.pickupId != nullptr) << art.code;
  }
}

}  // namespace
