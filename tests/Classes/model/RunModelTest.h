#pragma once

#include <string>
#include <vector>

#include "model/MainModel.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineTest.h"

// One event the model fired, with its payload's number when the payload is
// an IntBox (-1 otherwise).
struct FiredEvent {
  int code;
  int value;
  const engine::RefCounted* data;
};

// The run model on the small fixture content (tests/fixtures/run), with a
// recording platform bridge and every fired event recorded.
class RunModelTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  User* user() const { return model_->getUser(); }
  std::string storedUser() const;
  // The codes fired since the last clear, in order.
  std::vector<int> codes() const;
  // The codes among `wanted` fired since the last clear, in order.
  std::vector<int> codesAmong(const std::vector<int>& wanted) const;
  bool fired(int code) const;
  void clearEvents() { events_.clear(); }

  // reset, prepare and start, as the way into the run scene does; then the
  // cut scene and the first step of play.
  void startRun(bool tutorialSkipped = true);
  // Empties the world and places a clone of the prototype `id` at (x, y),
  // with a fresh tag. The world keeps no map block, so no region follows.
  GameObject* placeOnly(const std::string& id, float x, float y);
  GameObject* place(const std::string& id, float x, float y);
  // Steps the model itself (not through the scheduler) `frames` times.
  void stepModel(int frames, float dt = kTick);

  MainModel* model_ = nullptr;
  RecordingJavaBridge* bridge_ = nullptr;
  std::vector<FiredEvent> events_;
};

// Content ids of the fixture's prototypes.
namespace FixtureId {
extern const char* const kFloor;
extern const char* const kCliff;
// Ground obstacle, type 2: only the wings form passes it.
extern const char* const kRock;
// Hanging obstacle, type 5: only the tiny form passes under it.
extern const char* const kVine;
// Breakable obstacle, type 1: the power form smashes it.
extern const char* const kTotem;
extern const char* const kSoul;
extern const char* const kMagnet;
extern const char* const kProtect;
}  // namespace FixtureId
