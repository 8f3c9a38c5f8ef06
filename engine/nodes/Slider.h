#pragma once

#include <functional>
#include <string>

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace engine {

// A slider control: a track, the progress picture that fills it from the
// left up to the value, and a thumb that sits at the value. The value
// stays within the minimum and maximum allowed values, which lie within the
// minimum and maximum values that map onto the track's ends. An enabled
// slider follows the finger along its track in its own (possibly rotated)
// space; every set value is reported to the value-changed callback, also
// when it did not change. The node's size is the track's, anchor centred.
class Slider : public Node {
 public:
  using ValueChangedCallback = std::function<void(Slider* sender)>;

  // Pictures by name (sheet frames, else files). Null when one is missing.
  static Slider* create(const std::string& trackName, const std::string& progressName,
                        const std::string& thumbName);
  static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb) {
    return createWithSetUp<Slider>(track, progress, thumb);
  }
  bool setUp(Sprite* track, Sprite* progress, Sprite* thumb);

  float getValue() const { return value_; }
  void setValue(float value);
  float getMinimumValue() const { return minimumValue_; }
  float getMaximumValue() const { return maximumValue_; }
  // The allowed values as they act: what was asked, within the range.
  float getMinimumAllowedValue() const;
  float getMaximumAllowedValue() const;
  // The four limits keep each other in order and the value inside them;
  // they do not call the callback. Allowed values asked outside the range
  // are kept as asked, so the limits may be set in any order.
  void setMinimumValue(float value);
  void setMaximumValue(float value);
  void setMinimumAllowedValue(float value);
  void setMaximumAllowedValue(float value);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  void setValueChangedCallback(ValueChangedCallback callback) { callback_ = std::move(callback); }

  Sprite* getTrack() const { return track_.get(); }
  Sprite* getProgress() const { return progress_.get(); }
  Sprite* getThumb() const { return thumb_.get(); }

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  float valueForTouch(const Touch& touch) const;
  void clampLimits();
  void layout();

  RefPtr<Sprite> track_;
  RefPtr<Sprite> progress_;
  RefPtr<Sprite> thumb_;
  RefPtr<EventListenerTouchOneByOne> listener_;
  ValueChangedCallback callback_;
  float value_ = 0.0f;
  float minimumValue_ = 0.0f;
  float maximumValue_ = 1.0f;
  // As asked; see getMinimumAllowedValue.
  float minimumAllowedValue_ = 0.0f;
  float maximumAllowedValue_ = 1.0f;
  bool enabled_ = true;
};

}  // namespace engine
