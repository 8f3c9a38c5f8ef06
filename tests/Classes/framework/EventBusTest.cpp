/*
 * Checks how events travel from a model or view to listeners and handlers, and in which order.
 * Recorders and handlers append a name and an event code to one shared log, and the tests compare
 * that log with the expected sequence. Listeners are added and removed in the middle of a dispatch
 * to pin down how the walk over the list behaves. Further tests cover payloads, the reference a
 * controller holds on its model, and the names of event codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueBox.h"
#include "framework/Controller.h"
#include "framework/EventCode.h"
#include "framework/GameEvent.h"
#include "framework/GameEventListener.h"
#include "framework/Model.h"
#include "framework/View.h"
#include "support/EngineTest.h"

namespace {

// Writes "<name>:<code>" for every event it receives.
class Recorder : public engine::RefCounted {
 public:
  // The log is held as a plain pointer, so it must outlive the recorder. In these tests it is a
  // member of the fixture.
  static Recorder* create(std::vector<std::string>* log, const std::string& name) {
    return engine::createWithSetUp<Recorder>(log, name);
  }
  bool setUp(std::vector<std::string>* log, const std::string& name) {
    log_ = log;
    name_ = name;
    return true;
  }
  virtual void processEvent(GameEvent* event) {
    log_->push_back(name_ + ":" + std::to_string(event->getEventCode()));
    // The hook may replace itself; run a copy.
    std::function<void(GameEvent*)> hook = onEvent;
    if (hook) {
      hook(event);
    }
  }
  // Optional action run after the event is logged. When empty, the recorder just logs. The tests
  // use it to change the listener list while a dispatch is under way.
  std::function<void(GameEvent*)> onEvent;

 protected:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

// Logs the word override instead of its name and skips the hook, so the log shows which body of
// processEvent ran.
class LoudRecorder : public Recorder {
 public:
  static LoudRecorder* create(std::vector<std::string>* log) {
    return engine::createWithSetUp<LoudRecorder>(log, "loud");
  }
  void processEvent(GameEvent* event) override {
    log_->push_back("override:" + std::to_string(event->getEventCode()));
  }
};

class RecordingHandler : public GameHandler {
 public:
  static RecordingHandler* create(std::vector<std::string>* log, const std::string& name) {
    return engine::createWithSetUp<RecordingHandler>(log, name);
  }
  bool setUp(std::vector<std::string>* log, const std::string& name) {
    log_ = log;
    name_ = name;
    return true;
  }
  void processEvent(GameEvent* event) override {
    log_->push_back(name_ + ":" + std::to_string(event->getEventCode()));
  }

 private:
  std::vector<std::string>* log_ = nullptr;
  std::string name_;
};

class TestModel : public Model {
 public:
  static TestModel* create() { return engine::createWithSetUp<TestModel>(); }
};

class EventBusTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    model_ = TestModel::create();
  }
  // Returns the listener because removal needs that same object, not the recorder behind it.
  GameEventListener* listen(Recorder* recorder) {
    GameEventListener* listener = GameEventListener::create(recorder, &Recorder::processEvent);
    model_->addEventListener(listener);
    return listener;
  }

  engine::RefPtr<TestModel> model_;
  std::vector<std::string> log_;
};

}  // namespace

TEST_F(EventBusTest, AListenerAddedDuringADispatchHearsTheSameEvent) {
  Recorder* first = Recorder::create(&log_, "first");
  Recorder* late = Recorder::create(&log_, "late");
  listen(first);
  first->onEvent = [&](GameEvent*) {
    // Clearing the hook first keeps a second event from registering the late recorder again. The
    // running closure survives this because processEvent calls a copy.
    first->onEvent = nullptr;
    listen(late);
  };
  model_->fireEvent(GameEvent::create(EventCode::MapChanged));
  // Both entries come from one fireEvent, so the walk has to notice that the list grew while it
  // was running.
  EXPECT_EQ(log_, (std::vector<std::string>{"first:107", "late:107"}));
}

// The walk goes by position. With a, b and c at 0, 1 and 2, removing a during its own call moves b
// to 0 and c to 1. The walk goes on at 1, so c hears the event and b misses it. The second event
// finds b and c in a settled list and reaches both.
TEST_F(EventBusTest, AListenerRemovedDuringADispatchMovesTheLaterOnesDown) {
  Recorder* a = Recorder::create(&log_, "a");
  Recorder* b = Recorder::create(&log_, "b");
  Recorder* c = Recorder::create(&log_, "c");
  GameEventListener* aListener = listen(a);
  listen(b);
  listen(c);
  a->onEvent = [&](GameEvent*) { model_->removeEventListener(aListener); };
  model_->fireEvent(GameEvent::create(EventCode::MapChanged));
  // b slid into a's place, which the walk had already passed.
  EXPECT_EQ(log_, (std::vector<std::string>{"a:107", "c:107"}));
  log_.clear();
  model_->fireEvent(GameEvent::create(EventCode::MapChanged));
  EXPECT_EQ(log_, (std::vector<std::string>{"b:107", "c:107"}));
}

TEST_F(EventBusTest, VirtualHandlersAndPayloads) {
  LoudRecorder* loud = LoudRecorder::create(&log_);
  // Recorder is named as the template argument because the target is a LoudRecorder while the
  // method pointer belongs to Recorder. A call through a pointer to a virtual method still picks
  // the override.
  GameEventListener* listener = GameEventListener::create<Recorder>(loud, &Recorder::processEvent);
  model_->addEventListener(listener);
  engine::IntBox* payload = engine::IntBox::create(3);
  GameEvent* withData = GameEvent::create(EventCode::TutorialPrompt, payload);
  model_->fireEvent(withData);
  EXPECT_EQ(log_, (std::vector<std::string>{"override:109"}));
  EXPECT_EQ(withData->getEventData(), payload);
  EXPECT_EQ(GameEvent::create(EventCode::MapChanged)->getEventData(), nullptr);
  // A model without listeners fires without effect.
  TestModel::create()->fireEvent(GameEvent::create(EventCode::MapChanged));
}

TEST_F(EventBusTest, EveryButtonEventIsHandledByBothHandlersBeforeTheNext) {
  engine::RefPtr<Controller> controller(Controller::create());
  controller->addHandler(RecordingHandler::create(&log_, "main"));
  controller->addHandler(RecordingHandler::create(&log_, "sound"));
  View* view = engine::createWithSetUp<View>();
  controller->listen(view);
  view->fireEvent(GameEvent::create(EventCode::ClickCue));
  view->fireEvent(GameEvent::create(EventCode::PlayPressed));
  // Handlers run in the order they were added, and both finish with 1007 before 250 is handled.
  EXPECT_EQ(log_, (std::vector<std::string>{"main:1007", "sound:1007", "main:250", "sound:250"}));
  // Adding a handler also gives it a way back to its controller.
  EXPECT_EQ(controller->getHandlerList()->at(0)->getController(), controller.get());
}

TEST_F(EventBusTest, ControllerKeepsOneReferenceOnItsModel) {
  engine::RefPtr<Controller> controller(Controller::create());
  // Draining first carries out releases that are still pending, so none of them can fall between
  // the counts compared below.
  engine::AutoreleasePool::getInstance().drain();
  const int before = model_->getReferenceCount();
  controller->setModel(model_.get());
  // Setting the same model twice must still add one reference in total, and setting null must give
  // it back.
  controller->setModel(model_.get());
  EXPECT_EQ(model_->getReferenceCount(), before + 1);
  controller->setModel(nullptr);
  EXPECT_EQ(model_->getReferenceCount(), before);
}

TEST(EventCodeTest, NamesMatchTheirCodes) {
  EXPECT_STREQ(EventCode::nameOf(EventCode::SplashDone), "SplashDone");
  EXPECT_STREQ(EventCode::nameOf(1037), "BonusClaimCue");
  // A number without a name yields a null pointer, so callers have to test the result before using
  // it as text.
  EXPECT_EQ(EventCode::nameOf(2), nullptr);
}
