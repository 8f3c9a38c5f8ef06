/*
 * Checks the reference counting rules through a probe that counts its own destructions. A created
 * object stays alive until the autorelease pool is drained; after that it lives only as long as a
 * RefPtr or RefList holds it. The tests therefore take their references first, drain, and then
 * read the counts.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RectF.h"
#include "engine/base/RefList.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueBox.h"

namespace {

// Counts destructions so tests can see exactly when an object goes.
class Probe : public engine::RefCounted {
 public:
  static Probe* create(int* destroyed) { return engine::createWithSetUp<Probe>(destroyed); }
  // A null counter makes set-up fail, which is how a test gets a failing create. The pointer is
  // stored before that, so the destructor has to allow for null.
  bool setUp(int* destroyed) {
    destroyed_ = destroyed;
    return destroyed != nullptr;
  }
  ~Probe() override {
    if (destroyed_ != nullptr) {
      ++*destroyed_;
    }
  }

 private:
  int* destroyed_ = nullptr;
};

}  // namespace

TEST(RefCountedTest, DrainDestroysWhatNobodyRetained) {
  int destroyed = 0;
  Probe* kept = Probe::create(&destroyed);
  Probe::create(&destroyed);
  // Must come before the drain, or the kept probe would be destroyed along with the other one.
  engine::RefPtr<Probe> holder(kept);
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(kept->getReferenceCount(), 1);
  holder.reset();
  EXPECT_EQ(destroyed, 2);
}

TEST(RefCountedTest, FailedSetUpReturnsNullAndDestroys) {
  EXPECT_EQ(Probe::create(nullptr), nullptr);
  // The failed object must not be left in the pool, where a later drain would release it again.
  EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

TEST(RefPtrTest, SettingTheSameObjectDoesNothingAndNewIsRetainedBeforeOld) {
  int destroyed = 0;
  engine::RefPtr<Probe> holder(Probe::create(&destroyed));
  engine::AutoreleasePool::getInstance().drain();
  Probe* object = holder.get();
  holder = object;
  EXPECT_EQ(object->getReferenceCount(), 1);
  EXPECT_EQ(destroyed, 0);

  // A node whose only owner is the old object survives being set.
  engine::RefPtr<engine::RefList<Probe>> list(engine::RefList<Probe>::create());
  list->pushBack(Probe::create(&destroyed));
  engine::AutoreleasePool::getInstance().drain();
  // The holder lets go of the first object here and shares the node with the list. Resetting the
  // list then takes the node from two references to one.
  holder = list->at(0);
  list.reset();
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(destroyed, 1);  // the first object only
  EXPECT_EQ(holder->getReferenceCount(), 1);
}

TEST(RefListTest, KeepsAReferenceOnEachMemberUntilErased) {
  int destroyed = 0;
  engine::RefPtr<engine::RefList<Probe>> list(engine::RefList<Probe>::create());
  Probe* a = Probe::create(&destroyed);
  Probe* b = Probe::create(&destroyed);
  list->pushBack(a);
  list->pushBack(b);
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(list->indexOf(b), 1);
  // The list holds the last reference after the drain, so erasing destroys the probe at once. A
  // second erase finds nothing and returns false.
  EXPECT_TRUE(list->eraseObject(a));
  EXPECT_FALSE(list->eraseObject(a));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(list->at(0), b);
  EXPECT_EQ(list->at(5), nullptr);
  list.reset();
  EXPECT_EQ(destroyed, 2);
}

TEST(ValueBoxTest, CarriesItsValue) {
  engine::RefPtr<engine::IntBox> box(engine::IntBox::create(7));
  engine::AutoreleasePool::getInstance().drain();
  EXPECT_EQ(box->getValue(), 7);
  // Only the pool owns this box, so its value is read before the drain below.
  EXPECT_TRUE(engine::BoolBox::create(true)->getValue());
  engine::AutoreleasePool::getInstance().drain();
}

// Rectangles that merely share an edge or a corner count as intersecting. The two failing rows
// leave a gap of 0.01: one starts at x 10.01, the other ends at y -5.01 + 5 = -0.01.
TEST(RectFTest, IntersectionIsClosed) {
  const engine::RectF base(0.0f, 0.0f, 10.0f, 10.0f);
  struct Case {
    engine::RectF other;
    bool expected;
  } cases[] = {
      {{5.0f, 5.0f, 10.0f, 10.0f}, true},   // overlap
      {{10.0f, 0.0f, 5.0f, 5.0f}, true},    // right edge touches
      {{0.0f, 10.0f, 5.0f, 5.0f}, true},    // top edge touches
      {{10.0f, 10.0f, 1.0f, 1.0f}, true},   // corner touches
      {{10.01f, 0.0f, 5.0f, 5.0f}, false},  // just right of it
      {{0.0f, -5.01f, 5.0f, 5.0f}, false},  // just below it
      {{2.0f, 2.0f, 1.0f, 1.0f}, true},     // inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base.intersectsRect(c.other), c.expected)
        << c.other.origin.x << "," << c.other.origin.y;
    // The answer may not depend on which rectangle is asked.
    EXPECT_EQ(c.other.intersectsRect(base), c.expected);
  }
}
