/*
 * Steps a Scheduler by hand, 0.01 s at a time, and compares which callbacks ran and in what order.
 * Targets are told apart by address, which is also the key for pausing, asking and removing.
 * Between updates nothing runs, whichever thread asked for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Scheduler.h"

namespace {

// Writes its name at each step; scheduleStep() calls step() when no callback is given. It borrows
// the log, which must outlive it.
struct Target {
  std::vector<std::string>* log;
  std::string name;
  void step(float) { log->push_back(name); }
};

}  // namespace

TEST(SchedulerTest, StepsRunByPriorityThenOrderOfArrival) {
  engine::Scheduler scheduler;
  std::vector<std::string> log;
  Target late{&log, "late"}, first{&log, "first"}, second{&log, "second"}, early{&log, "early"};
  scheduler.scheduleStep(&late, 5);
  scheduler.scheduleStep(&first, 1);
  scheduler.scheduleStep(&second, 1);
  scheduler.scheduleStep(&early, -3);
  scheduler.update(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "first", "second", "late"}));
}

TEST(SchedulerTest, ChangesDuringAFrameAreSafe) {
  engine::Scheduler scheduler;
  std::vector<std::string> log;
  Target added{&log, "added"}, victim{&log, "victim"};
  int removerTarget = 0;
  // Priority 0 runs before the victim at 1, so the victim is gone before its turn. The added
  // target, at -1, belongs ahead of the remover and waits for the next update.
  scheduler.scheduleStep(&removerTarget, 0, [&](float) {
    log.push_back("remover");
    scheduler.unscheduleStep(&victim);
    scheduler.unscheduleStep(&removerTarget);
    scheduler.scheduleStep(&added, -1);
  });
  scheduler.scheduleStep(&victim, 1);
  scheduler.update(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
  EXPECT_FALSE(scheduler.isStepScheduled(&victim));
  EXPECT_TRUE(scheduler.isStepScheduled(&added));
  scheduler.update(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "added"}));
}

TEST(SchedulerTest, PausedTargetsKeepTheirPlace) {
  engine::Scheduler scheduler;
  std::vector<std::string> log;
  Target a{&log, "a"};
  scheduler.scheduleStep(&a, 1);
  scheduler.pauseTarget(&a);
  scheduler.update(0.01f);
  EXPECT_TRUE(log.empty());
  scheduler.resumeTarget(&a);
  scheduler.update(0.01f);
  EXPECT_EQ(log.size(), 1u);
}

TEST(SchedulerTest, TimersHonourDelayIntervalAndRepeat) {
  engine::Scheduler scheduler;
  int owner = 0;
  std::vector<int> firedAt;
  int frame = 0;
  // After 0.05 s, then every 0.03 s, two repeats: three calls in all.
  scheduler.schedule(&owner, "tick", 0.03f, 2, 0.05f, [&](float) { firedAt.push_back(frame); });
  // Frame 5 is 0.05 s, then three frames on each time: 5, 8, 11. After the third call the timer is
  // no longer scheduled.
  for (frame = 1; frame <= 20; ++frame) {
    scheduler.update(0.01f);
  }
  EXPECT_EQ(firedAt, (std::vector<int>{5, 8, 11}));
  EXPECT_FALSE(scheduler.isScheduled(&owner, "tick"));

  int once = 0;
  scheduler.scheduleOnce(&owner, "once", 0.02f, [&](float) { ++once; });
  scheduler.unscheduleAllForTarget(&owner);
  for (int i = 0; i < 5; ++i) {
    scheduler.update(0.01f);
  }
  EXPECT_EQ(once, 0);
}

TEST(SchedulerTest, TasksFromOtherThreadsRunOnTheNextUpdateInOrder) {
  engine::Scheduler scheduler;
  std::vector<int> order;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      scheduler.performInMainThread([&order, i] { order.push_back(i); });
    }
  });
  // Joined first, so all three tasks are queued, and the empty list shows that they did not run on
  // the worker.
  worker.join();
  EXPECT_TRUE(order.empty());
  scheduler.update(0.01f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}
