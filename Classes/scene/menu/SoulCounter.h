#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "scene/RefusalNote.h"

class GameEvent;
class NodeFactory;
class User;

// The soul balance in the top-right corner of the shop, beast and
// achievement scenes: the status picture with the soul icon, the balance
// and the label of the last change. It mirrors the user's balance and
// animates each change the model announces; it changes nothing itself.
// The owning scene adds it as its HUD layer and passes its own fireEvent
// as the cue sink, so the counter's sounds reach the controller like the
// scene's. The counter keeps a reference on the user record.
class SoulCounter : public engine::Layer {
 public:
  using CueSink = std::function<void(int32_t code)>;

  static constexpr float kCountSeconds = 1.0f;
  static constexpr int kCountSteps = 20;
  // Between a refused price and the note under it.
  static constexpr float kNoteGap = 10.0f;

  static SoulCounter* create(NodeFactory& factory, User* user, CueSink fireCue);
  bool setUp(NodeFactory& factory, User* user, CueSink fireCue);

  // Souls gained (101) or spent (102), each with its amount as an IntBox:
  // counts the balance from its old to its new value. True when the event
  // was one of these; any other event is left to the caller.
  bool processEvent(GameEvent* event);
  // The balance already holds the change; `amount` is what changed.
  void showGain(int amount);
  void showLoss(int amount);
  // A purchase the balance does not cover: the refusal sound, the note
  // "Not enough souls" under `price` (the button that names the price), and
  // two pulses of the balance unless it is animating already, so that a
  // second refusal does not restart a running pulse.
  void showRefusal(const engine::Node* price);

  engine::Sprite* getStatusBackground() const { return statusBackground_.get(); }
  engine::Sprite* getSoulIcon() const { return soulIcon_.get(); }
  engine::Label* getSoulLabel() const { return soulLabel_.get(); }
  engine::Label* getSoulChangeLabel() const { return soulChangeLabel_.get(); }
  RefusalNote* getRefusalNote() const { return refusalNote_.get(); }

 private:
  // `from` is the balance before the change; `changeText` is the label
  // that floats away.
  void showChange(int from, const std::string& changeText);
  void fireCue(int32_t code) const;

  engine::RefPtr<User> user_;
  CueSink fireCue_;
  engine::RefPtr<engine::Sprite> statusBackground_;
  engine::RefPtr<engine::Sprite> soulIcon_;
  engine::RefPtr<engine::Label> soulLabel_;
  engine::RefPtr<engine::Label> soulChangeLabel_;
  engine::RefPtr<RefusalNote> refusalNote_;
};
