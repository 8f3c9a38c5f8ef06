/*
 * Checks that waitUntilIdle() stays false until the callbacks of both requests have run, and that
 * the loader can be used again afterwards. The test holds the callbacks back with a shared future.
 */
#include "engine/assets/TextureLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(TextureLoaderTest, WaitUntilIdleHoldsUntilEveryRequestIsDelivered) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<int> delivered{0};
  // Has to run on a thread other than the test's: called inside request(), it would wait forever
  // for the release set further down.
  engine::TextureLoader loader([&](const std::string&, const std::string&, engine::Image) {
    released.wait();
    ++delivered;
  });
  EXPECT_TRUE(loader.waitUntilIdle(milliseconds(0))) << "nothing was asked";
  // Files that do not exist are delivered too, with their error.
  loader.request("a.pvr", "");
  loader.request("b.pvr", "");
  EXPECT_FALSE(loader.waitUntilIdle(milliseconds(20)));
  EXPECT_EQ(delivered, 0);
  release.set_value();
  EXPECT_TRUE(loader.waitUntilIdle(seconds(10)));
  EXPECT_EQ(delivered, 2);
  loader.request("c.pvr", "");
  EXPECT_TRUE(loader.waitUntilIdle(seconds(10)));
  EXPECT_EQ(delivered, 3);
}

}  // namespace
