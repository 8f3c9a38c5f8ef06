#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefCounted.h"
#include "engine/base/SizeF.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Slider.h"
#include "platform/DeviceSettings.h"
#include "scene/NodeFactory.h"

// One line of the controls card: what a player does and how, on each kind
// of device. The README's table of controls has the same rows.
struct ControlRow {
  const char* action;
  const char* keys;
  const char* pad;
  const char* mouse;
};

// What the settings screen and the run's pause popup show alike: a slider
// for each of the music and effects volumes (with a - and a + button, so
// the keys and a pad reach them too), fullscreen on or off, the window's
// size, and a card of the controls. It shows the settings in force when it
// is built and fires the player's changes as intents (volumes in percent,
// fullscreen 1 or 0, the window size as the index of kWindowSizes), each
// after the click cue; navigation applies them. Dragging the effects
// slider plays the click at each tenth it passes, so the new loudness is
// heard.
class SettingsPanel : public engine::Layer {
 public:
  using Fire = std::function<void(int code, engine::RefCounted* data)>;
  struct WindowSize {
    int width;
    int height;
  };
  static const std::vector<WindowSize> kWindowSizes;
  static const std::vector<ControlRow> kControls;
  // A - or + press moves a volume by this much.
  static constexpr int kVolumeStep = 10;

  // `nodes` makes its pictures from the sheets the owner loaded; the panel
  // fills `size` (design units) from its lower left corner.
  static SettingsPanel* create(NodeFactory& nodes, const engine::SizeF& size, Fire fire) {
    return engine::createWithSetUp<SettingsPanel>(nodes, size, std::move(fire));
  }
  bool setUp(NodeFactory& nodes, const engine::SizeF& size, Fire fire);

  engine::Menu* getMenu() const { return menu_; }
  engine::Slider* getMusicSlider() const { return musicSlider_; }
  engine::Slider* getEffectsSlider() const { return effectsSlider_; }
  engine::MenuItemToggle* getFullscreenToggle() const { return fullscreenToggle_; }
  engine::MenuItemImage* getWindowButton() const { return windowButton_; }
  engine::Label* getWindowLabel() const { return windowLabel_; }
  // The index in kWindowSizes the window button shows.
  int getWindowIndex() const { return windowIndex_; }

 private:
  // A row's name at the left of the settings column, `y` up from the bottom.
  void addRowName(NodeFactory& nodes, const std::string& name, float y);
  engine::Slider* addVolumeRow(NodeFactory& nodes, const std::string& name, float y, float volume,
                               int code, std::vector<engine::MenuItem*>& items);
  void addFullscreenRow(NodeFactory& nodes, float y, bool on,
                        std::vector<engine::MenuItem*>& items);
  void addWindowRow(NodeFactory& nodes, float y, const DeviceSettingValues& values,
                    std::vector<engine::MenuItem*>& items);
  void addControlsCard(NodeFactory& nodes);
  void volumeChanged(engine::Slider* slider, int code);
  void nextWindowSize();
  void click();

  Fire fire_;
  engine::SizeF size_;
  float columnLeft_ = 0.0f;
  // The scene graph owns these.
  engine::Menu* menu_ = nullptr;
  engine::Slider* musicSlider_ = nullptr;
  engine::Slider* effectsSlider_ = nullptr;
  engine::MenuItemToggle* fullscreenToggle_ = nullptr;
  engine::MenuItemImage* windowButton_ = nullptr;
  engine::Label* windowLabel_ = nullptr;
  int windowIndex_ = 0;
  // The percent each slider last fired, so a drag fires once a percent.
  int firedMusic_ = -1;
  int firedEffects_ = -1;
};
