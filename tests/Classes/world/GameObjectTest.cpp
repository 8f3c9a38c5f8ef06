/*
 * Checks what the kinds of world object share: boxes that follow the position, collision against
 * those boxes, and cloning. Helpers build objects with known boxes and fields, which the tests
 * then probe or clone. The box array is held jointly by a prototype and its clones, so several
 * tests look at who keeps it alive. The last tests pin the numbers that kinds and content ids map
 * to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "world/Decoration.h"
#include "world/Impediment.h"
#include "world/Item.h"
#include "world/MapBlock.h"
#include "world/Soul.h"

namespace {

GameObject::RectArray boxes(std::initializer_list<engine::RectF> list) {
  // The array form of shared_ptr frees the boxes with delete[]. An empty list still gives a valid
  // pointer, to an array of no boxes.
  std::shared_ptr<engine::RectF[]> array(new engine::RectF[list.size()]);
  int i = 0;
  for (const engine::RectF& box : list) {
    array[i++] = box;
  }
  return array;
}

// A map block at (x, y) with the given boxes.
engine::RefPtr<GameObject> placed(float x, float y, std::initializer_list<engine::RectF> list) {
  engine::RefPtr<GameObject> object = MapBlock::create();
  object->setX(x);
  object->setY(y);
  object->setRects(boxes(list));
  // The array does not know its own length, so the count has to be set along with it, and the two
  // must agree.
  object->setRectSize(static_cast<int>(list.size()));
  return object;
}

// The numbers and names all differ, so a clone that mixes up two fields cannot pass by chance.
void fill(GameObject* object) {
  object->setTag(7);
  object->setId("some-id");
  object->setFileName("code.png");
  object->setJsonFileName("datas_ani/code.json");
  object->setAtlasFileName("datas_ani/code.atlas");
  object->setX(12.0f);
  object->setY(34.0f);
  object->setWidth(56.0f);
  object->setHeight(78.0f);
  object->setRects(boxes({{1, 2, 3, 4}, {5, 6, 7, 8}}));
  object->setRectSize(2);
}

}  // namespace

// The box at (10, 0) moves by the object's (100, 5) to (110, 5) and keeps its size of 20 by 30,
// although the object is 400 by 300. The outside box does use the object's size, and the centre is
// 100 + 200 and 5 + 150.
TEST(GameObjectTest, BoxesAreMovedToThePositionNeverScaled) {
  engine::RefPtr<GameObject> object = placed(100.0f, 5.0f, {{10, 0, 20, 30}});
  object->setWidth(400.0f);
  object->setHeight(300.0f);
  EXPECT_EQ(object->getBoundingBox(object->getRects()[0]), engine::RectF(110, 5, 20, 30));
  EXPECT_EQ(object->getOutsideBoundingBox(), engine::RectF(100, 5, 400, 300));
  EXPECT_EQ(object->getCenterPosition(), engine::PointF(300, 155));
}

// Boxes that merely share an edge or a corner count as a hit. The second case spans x 90 to 110
// from y 35 up, so it meets the box in the single point (110, 35). The last case ends at 80 +
// 29.99 = 109.99, just short of 110.
TEST(GameObjectTest, ImpactIsAClosedIntersection) {
  // The box spans x 110..130, y 5..35.
  engine::RefPtr<GameObject> object = placed(100.0f, 5.0f, {{10, 0, 20, 30}});
  const struct {
    engine::RectF other;
    bool hit;
  } cases[] = {
      {{130, 10, 5, 5}, true},       // touches the right edge
      {{90, 35, 20, 10}, true},      // touches the top edge at a corner
      {{105, -10, 10, 15}, true},    // touches the bottom edge
      {{120, 20, 1, 1}, true},       // inside
      {{130.01f, 10, 5, 5}, false},  // just right of it
      {{110, 35.01f, 5, 5}, false},  // just above it
      {{80, 10, 29.99f, 5}, false},  // just left of it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(object->isImpact(c.other), c.hit)
        << c.other.origin.x << "," << c.other.origin.y << " " << c.other.size.width;
  }
}

TEST(GameObjectTest, AnyBoxHitsAndNoBoxesNeverHit) {
  engine::RefPtr<GameObject> object = placed(0.0f, 0.0f, {{0, 0, 10, 10}, {100, 100, 10, 10}});
  EXPECT_TRUE(object->isImpact(engine::RectF(105, 105, 1, 1)));
  // This point lies between the two boxes, so a test against one rectangle drawn round both would
  // wrongly hit.
  EXPECT_FALSE(object->isImpact(engine::RectF(50, 50, 1, 1)));

  engine::RefPtr<GameObject> empty = placed(0.0f, 0.0f, {});
  empty->setWidth(100.0f);
  empty->setHeight(100.0f);
  // The object's own 100 by 100 area is well inside the probe, yet without boxes there is nothing
  // to hit.
  EXPECT_FALSE(empty->isImpact(engine::RectF(0, 0, 1000, 1000)));
  // A new object has never been given boxes at all, which must be handled like an empty array.
  engine::RefPtr<GameObject> fresh = Soul::create();
  EXPECT_FALSE(fresh->isImpact(engine::RectF(0, 0, 1000, 1000)));
}

TEST(GameObjectTest, CloneCopiesEveryFieldAndSharesTheBoxes) {
  const std::string id = "e5a6b7e5-06b2-4d61-b939-725a5bca3716";
  engine::RefPtr<GameObject> prototypes[] = {Impediment::create(id), MapBlock::create(),
                                             Soul::create(), Item::create(id),
                                             Decoration::create()};
  for (const engine::RefPtr<GameObject>& prototype : prototypes) {
    fill(prototype.get());
    const int type = prototype->getGameObjectType();
    engine::RefPtr<GameObject> copy = prototype->clone();
    ASSERT_NE(copy, nullptr) << type;
    EXPECT_NE(copy.get(), prototype.get());
    EXPECT_EQ(copy->getGameObjectType(), type);
    const GameObject& copied = *copy;
    const GameObject& original = *prototype;
    // typeid on a reference to a polymorphic object gives its real class, so a clone made as some
    // other kind is caught even if it reports the right type number.
    EXPECT_EQ(typeid(copied), typeid(original));
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getId(), "some-id");
    EXPECT_EQ(copy->getFileName(), "code.png");
    EXPECT_EQ(copy->getJsonFileName(), "datas_ani/code.json");
    EXPECT_EQ(copy->getAtlasFileName(), "datas_ani/code.atlas");
    EXPECT_EQ(copy->getOutsideBoundingBox(), engine::RectF(12, 34, 56, 78));
    EXPECT_EQ(copy->getRectSize(), 2);
    // Equal pointers mean one array in common. Changing a box through a clone would therefore
    // change it for the prototype too.
    EXPECT_EQ(copy->getRects(), prototype->getRects()) << "the box array is shared, not copied";
    const engine::RectF* shared = prototype->getRects();
    // Letting go of the copy and draining the pool ends the copy's share in the array. The
    // prototype's own share has to keep it, down to the second box.
    copy.reset();
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(prototype->getRects(), shared);
    EXPECT_EQ(prototype->getRects()[1], engine::RectF(5, 6, 7, 8));
  }
  engine::RefPtr<GameObject> base = GameObject::create();
  EXPECT_EQ(base->getGameObjectType(), 0);
  // The base class has no kind to copy and returns null, so each kind needs its own clone, and
  // callers must allow for null.
  EXPECT_EQ(base->clone(), nullptr);
}

TEST(GameObjectTest, CloneCopiesTheKindsOwnFields) {
  engine::RefPtr<Impediment> obstacle = Impediment::create("a35ff3a8-e460-43a2-ad61-17210ed31150");
  obstacle->setIsDestroyed(true);
  engine::RefPtr<Impediment> obstacleCopy = static_cast<Impediment*>(obstacle->clone());
  // The type 3 was never set here: it follows from the content id, and the clone has to carry it
  // along.
  EXPECT_EQ(obstacleCopy->getType(), 3);
  EXPECT_TRUE(obstacleCopy->getIsDestroyed());

  engine::RefPtr<Item> item = Item::create("255b4502-a6d5-4d6a-a76d-5fb4ecf32f05");
  item->setType(4);
  item->setIsDestroyed(true);
  engine::RefPtr<Item> itemCopy = static_cast<Item*>(item->clone());
  EXPECT_EQ(itemCopy->getType(), 4);
  EXPECT_TRUE(itemCopy->getIsDestroyed());

  engine::RefPtr<Soul> soul = Soul::create();
  soul->setIsDestroyedByMagnet(true);
  engine::RefPtr<Soul> soulCopy = static_cast<Soul*>(soul->clone());
  // The two destroyed flags of a soul are separate: setting the magnet one leaves the plain one
  // false, in the clone as well.
  EXPECT_FALSE(soulCopy->getIsDestroyed());
  EXPECT_TRUE(soulCopy->getIsDestroyedByMagnet());
}

// The id alone decides the type. Two ids share type 22, and no id in the table gives 4, 17 or 18,
// so types are neither unique nor without gaps.
TEST(GameObjectTest, ImpedimentKindsComeFromTheContentId) {
  const struct {
    const char* id;
    int type;
    bool animated;
  } table[] = {
      {"e5a6b7e5-06b2-4d61-b939-725a5bca3716", 1, true},
      {"0def415e-2f2a-4e1d-89a8-1bb9669fbfe3", 2, false},
      {"a35ff3a8-e460-43a2-ad61-17210ed31150", 3, true},
      {"e254eecc-e73d-45c6-87e7-0fc776415357", 5, false},
      {"e040a3f2-c639-497a-bc7c-3beb305450d1", 6, false},
      {"b7d5127b-1f0c-44f2-a08e-3863ad7d4567", 7, false},
      {"2353ec85-bca8-483d-b4ca-f9d91f62ac04", 8, false},
      {"d6879b75-cf08-40c6-8187-af8af806b2c0", 9, false},
      {"a7890705-5bd4-4284-b70f-e1b18118a2e4", 10, false},
      {"81410090-0209-4c39-abb4-07f95a90c864", 11, true},
      {"c558e73c-f48e-4fe2-a962-873f89ab9bc9", 12, false},
      {"96aab205-35fd-4672-9cd8-9d1fa3edef0c", 13, true},
      {"3f9b1e42-f912-412f-951b-21916c01b217", 14, true},
      {"1403a0d1-8ec9-44c8-911d-6bd0b159c7d9", 15, true},
      {"6a4a7165-8501-4748-9964-7c9eef05dd2d", 16, false},
      {"a30b638d-ceb1-4b66-8538-25b7848c8d3e", 22, false},
      {"2db6d469-d7d3-431c-85f2-52875cc4e654", 19, false},
      {"1ea20f6f-11eb-4d3e-9256-1c41d8c50871", 20, false},
      {"b3978539-d0d1-4c28-8ba7-95b35ddb0aa7", 21, true},
      {"efa53b62-1190-43f5-bb43-5b3532d42d0a", 22, false},
      {"691cd6a6-473c-4155-845a-3355c22b6938", 23, true},
      {"f1f91df9-3454-408d-a515-33f5a3e310a5", 24, true},
      {"d45895e4-9b8b-4ebe-b976-26049dfc2e60", 25, false},
      {"6d35cac8-8af5-4726-9488-65bf4ed749fe", 26, true},
  };
  for (const auto& row : table) {
    engine::RefPtr<Impediment> obstacle = Impediment::create(row.id);
    EXPECT_EQ(obstacle->getType(), row.type) << row.id;
    EXPECT_EQ(obstacle->getGameObjectType(), GameObjectType::Impediment);
    EXPECT_EQ(Impediment::isAnimatedId(row.id), row.animated) << row.id;
  }
  // Ids are compared whole.
  for (const char* id :
       {"", "e5a6b7e5-06b2-4d61-b939-725a5bca371", "E5A6B7E5-06B2-4D61-B939-725A5BCA3716",
        "c141df72-3989-43df-9748-94273e897e18"}) {
    // An unknown id still makes an object, with type 0. The cases include an id one character
    // short and one in capitals, so neither a prefix nor a match that ignores case is enough.
    EXPECT_EQ(Impediment::create(id)->getType(), 0) << id;
    EXPECT_FALSE(Impediment::isAnimatedId(id)) << id;
  }
  std::set<int> breakable;
  // The range runs past both ends of the table's types, so -1, 0 and numbers above 26 must come
  // out as not breakable too.
  for (int type = -1; type <= 30; ++type) {
    if (Impediment::isBreakableType(type)) {
      breakable.insert(type);
    }
  }
  // The breakable types are all animated in the table, but not the other way round: 13, 14, 15 and
  // 23 are animated and do not break.
  EXPECT_EQ(breakable, (std::set<int>{1, 3, 11, 21, 24, 26}));
}

// The numbers are written out instead of using the GameObjectType names, so renumbering those
// constants fails here.
TEST(GameObjectTest, EveryKindFixesItsObjectType) {
  EXPECT_EQ(engine::RefPtr<GameObject>(MapBlock::create())->getGameObjectType(), 2);
  EXPECT_EQ(engine::RefPtr<GameObject>(Soul::create())->getGameObjectType(), 3);
  EXPECT_EQ(engine::RefPtr<GameObject>(Decoration::create())->getGameObjectType(), 5);
}
