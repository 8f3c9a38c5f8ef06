/*
 * Builds the settings controls and turns each change a player makes into an event code with an
 * IntBox, handed to the Fire function given at set-up. The row builders add a name and a control
 * and collect the buttons in one list, which becomes a single menu after the last row. Values are
 * read from DeviceSettings once, while building; after that the panel keeps just the last fired
 * percents and the window index.
 */
#include "scene/menu/SettingsPanel.h"

#include <cmath>
#include <cstdio>

#include "engine/base/ValueBox.h"
#include "engine/nodes/LayerColor.h"
#include "framework/EventCode.h"

namespace {

constexpr float kTitleY = 680.0f;
constexpr float kMusicY = 560.0f;
constexpr float kEffectsY = 470.0f;
constexpr float kFullscreenY = 380.0f;
constexpr float kWindowY = 290.0f;
// The two cards side by side, the settings at the left; their contents from
// each card's left edge.
constexpr float kSettingsWidth = 490.0f;
constexpr float kControlsWidth = 470.0f;
constexpr float kCardGap = 10.0f;
constexpr float kCardBottom = 110.0f;
constexpr float kCardTop = 640.0f;
constexpr float kCardPadding = 16.0f;
constexpr float kNameX = 20.0f;
constexpr float kMinusX = 195.0f;
constexpr float kControlX = 325.0f;
constexpr float kPlusX = 455.0f;
const engine::ColorRGBA kCardColour(0, 40, 60, 190);

const engine::ColorRGBA kNameColour(255, 244, 139, 255);

std::string sizeText(const SettingsPanel::WindowSize& size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

}  // namespace

// The fired event carries an index into this list, so its order is part of what a receiver relies
// on. The sizes grow by area from first to last, which addWindowRow() needs, since the last match
// wins there.
const std::vector<SettingsPanel::WindowSize> SettingsPanel::kWindowSizes = {
    {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};

// A "-" means the device has no control for the action; addControlsCard() leaves that part out of
// the line.
const std::vector<ControlRow> SettingsPanel::kControls = {
    {"Change form (swipe)", "arrows, W A S D", "direction pad, left stick", "drag"},
    {"Back; pause and resume a run", "Esc, Backspace", "B, Back", "the back or pause button"},
    {"Pause and resume a run", "P, Pause", "Start", "the pause button"},
    {"Move the highlight", "Tab; the arrows outside a run", "direction pad outside a run", "-"},
    {"Press the highlighted button", "Enter, Space", "A", "click"},
    {"Mute music and effects", "M", "-", "the music and sound switches"},
    {"Fullscreen", "F11, Alt+Enter", "-", "the settings' fullscreen switch"},
    {"Scroll a list", "-", "-", "the wheel"},
};

bool SettingsPanel::setUp(NodeFactory& nodes, const engine::SizeF& size, Fire fire) {
  if (!Layer::setUp()) {
    return false;
  }
  fire_ = std::move(fire);
  size_ = size;
  setContentSize(size);
  // The left edge that centres both cards as one block: 490 + 10 + 470 = 970, so in a panel 1280
  // wide it is 640 - 485 = 155. The rows below read it, so it is set before them.
  columnLeft_ = size.width * 0.5f - (kSettingsWidth + kCardGap + kControlsWidth) * 0.5f;
  engine::LayerColor* card =
      engine::LayerColor::create(kCardColour, kSettingsWidth, kCardTop - kCardBottom);
  card->setPosition(columnLeft_, kCardBottom);
  addChild(card);
  engine::Label* title = nodes.createLabel("SETTINGS", 56);
  title->setPosition(size.width * 0.5f, kTitleY);
  title->enableShadow(engine::ColorRGBA(0, 0, 0, 255), engine::SizeF(2.0f, -3.0f), 2.0f);
  addChild(title);

  const DeviceSettingValues values = DeviceSettings::getInstance()->get();
  std::vector<engine::MenuItem*> items;
  musicSlider_ = addVolumeRow(nodes, "Music", kMusicY, values.musicVolume,
                              EventCode::MusicVolumeChanged, items);
  effectsSlider_ = addVolumeRow(nodes, "Effects", kEffectsY, values.effectsVolume,
                                EventCode::EffectsVolumeChanged, items);
  addFullscreenRow(nodes, kFullscreenY, values.fullscreen, items);
  addWindowRow(nodes, kWindowY, values, items);
  // Made once the rows have filled the list. At 0, 0 the items' positions are in the panel's own
  // coordinates.
  menu_ = engine::Menu::createWithArray(items);
  menu_->setPosition(0.0f, 0.0f);
  addChild(menu_);
  addControlsCard(nodes);
  return true;
}

void SettingsPanel::addRowName(NodeFactory& nodes, const std::string& name, float y) {
  engine::Label* label = nodes.createLabel(name, 30, engine::TextHAlignment::Left);
  label->setAnchorPoint(engine::PointF(0.0f, 0.5f));
  label->setPosition(columnLeft_ + kNameX, y);
  label->setTextColor(kNameColour);
  addChild(label);
}

engine::Slider* SettingsPanel::addVolumeRow(NodeFactory& nodes, const std::string& name, float y,
                                            float volume, int code,
                                            std::vector<engine::MenuItem*>& items) {
  addRowName(nodes, name, y);
  engine::Slider* slider = engine::Slider::create(nodes.createSprite("slider_track.png"),
                                                  nodes.createSprite("slider_progress.png"),
                                                  nodes.createSprite("slider_thumb.png"));
  if (slider == nullptr) {
    return nullptr;
  }
  // 0 to 1, the slider's own range.
  slider->setValue(volume);
  (code == EventCode::MusicVolumeChanged ? firedMusic_ : firedEffects_) =
      static_cast<int>(std::lround(slider->getValue() * 100.0f));
  slider->setPosition(columnLeft_ + kControlX, y);
  // Registered after the starting value is set and the fired percent recorded, so building the
  // panel fires no event.
  slider->setValueChangedCallback(
      [this, code](engine::Slider* sender) { volumeChanged(sender, code); });
  addChild(slider);
  // Makes a press handler for a signed step in percent: step(-10) takes a slider from 0.50 to
  // 0.40. It moves the slider and sends no volume itself; that is left to volumeChanged().
  auto step = [this, slider](int by) {
    return [this, slider, by](engine::RefCounted*) {
      click();
      slider->setValue(slider->getValue() + static_cast<float>(by) / 100.0f);
    };
  };
  engine::MenuItemImage* minus = nodes.createButton(
      "button_minus_normal.png", "button_minus_selected.png", step(-kVolumeStep));
  minus->setPosition(columnLeft_ + kMinusX, y);
  engine::MenuItemImage* plus =
      nodes.createButton("button_plus_normal.png", "button_plus_selected.png", step(kVolumeStep));
  plus->setPosition(columnLeft_ + kPlusX, y);
  items.push_back(minus);
  items.push_back(plus);
  return slider;
}

void SettingsPanel::addFullscreenRow(NodeFactory& nodes, float y, bool on,
                                     std::vector<engine::MenuItem*>& items) {
  addRowName(nodes, "Fullscreen", y);
  // The pictures' order gives the index its meaning, 0 off and 1 on. The handler reads the member
  // when pressed, as it is not yet assigned while the handler is being made.
  fullscreenToggle_ = nodes.createToggle(
      {"button_toggle_off.png", "button_toggle_on.png"}, [this](engine::RefCounted*) {
        click();
        fire_(EventCode::FullscreenChanged,
              engine::IntBox::create(fullscreenToggle_->getSelectedIndex()));
      });
  fullscreenToggle_->setSelectedIndex(on ? 1 : 0);
  fullscreenToggle_->setPosition(columnLeft_ + kControlX, y);
  items.push_back(fullscreenToggle_);
}

void SettingsPanel::addWindowRow(NodeFactory& nodes, float y, const DeviceSettingValues& values,
                                 std::vector<engine::MenuItem*>& items) {
  addRowName(nodes, "Window", y);
  // The window's own size when it is one of the list; the nearest larger
  // one's place otherwise, so the next press goes on from there.
  windowIndex_ = 0;
  // Picks the last listed size whose area does not exceed the window's. A 1300 x 750 window covers
  // 975000, over the 921600 of 1280 x 720 but under the 1049088 of 1366 x 768, so the index is 1
  // and the next press shows 1366 x 768.
  for (size_t i = 0; i < kWindowSizes.size(); ++i) {
    if (kWindowSizes[i].width * kWindowSizes[i].height <=
        values.windowWidth * values.windowHeight) {
      windowIndex_ = static_cast<int>(i);
    }
  }
  windowButton_ =
      nodes.createButton("button_window_size_normal.png", "button_window_size_selected.png",
                         [this](engine::RefCounted*) { nextWindowSize(); });
  windowButton_->setPosition(columnLeft_ + kControlX, y);
  // Shows the window's real size even when the list lacks it, so until the first press the text
  // and windowIndex_ can differ.
  windowLabel_ = nodes.createLabel(
      std::to_string(values.windowWidth) + " x " + std::to_string(values.windowHeight), 26);
  windowLabel_->setPosition(windowButton_->getContentSize().width * 0.5f,
                            windowButton_->getContentSize().height * 0.5f);
  windowButton_->addChild(windowLabel_);
  items.push_back(windowButton_);
}

void SettingsPanel::addControlsCard(NodeFactory& nodes) {
  engine::LayerColor* card =
      engine::LayerColor::create(kCardColour, kControlsWidth, kCardTop - kCardBottom);
  card->setPosition(columnLeft_ + kSettingsWidth + kCardGap, kCardBottom);
  addChild(card);
  engine::Label* heading = nodes.createLabel("CONTROLS", 30);
  heading->setPosition(kControlsWidth * 0.5f, kCardTop - kCardBottom - 26.0f);
  card->addChild(heading);
  // The top of the next text, up from the card's bottom: 530 - 62 = 468 at first. Each label hangs
  // from its top left corner, and its measured height moves y down, so wrapped text pushes later
  // rows lower.
  float y = kCardTop - kCardBottom - 62.0f;
  const float width = kControlsWidth - 2.0f * kCardPadding;
  for (const ControlRow& row : kControls) {
    engine::Label* action = nodes.createLabel(row.action, 19, engine::TextHAlignment::Left, width);
    action->setAnchorPoint(engine::PointF(0.0f, 1.0f));
    action->setPosition(kCardPadding, y);
    action->setTextColor(kNameColour);
    card->addChild(action);
    y -= action->getContentSize().height;
    std::string how;
    // make_pair turns both strings into pointers, so the three pairs share one type and can stand
    // in one list. The row for M gives "keys: M; mouse: the music and sound switches".
    for (const auto& part : {std::make_pair("keys", row.keys), std::make_pair("pad", row.pad),
                             std::make_pair("mouse", row.mouse)}) {
      if (std::string(part.second) != "-") {
        how += (how.empty() ? "" : "; ") + std::string(part.first) + ": " + part.second;
      }
    }
    engine::Label* detail = nodes.createLabel(how, 16, engine::TextHAlignment::Left, width);
    detail->setAnchorPoint(engine::PointF(0.0f, 1.0f));
    detail->setPosition(kCardPadding, y);
    card->addChild(detail);
    y -= detail->getContentSize().height + 6.0f;
  }
}

void SettingsPanel::volumeChanged(engine::Slider* slider, int code) {
  // Rounded, not cut off, so a float such as 28.999998 counts as 29. Movement within the same
  // percent ends at the check below.
  const int percent = static_cast<int>(std::lround(slider->getValue() * 100.0f));
  int& fired = code == EventCode::MusicVolumeChanged ? firedMusic_ : firedEffects_;
  if (percent == fired) {
    return;
  }
  // Taken before fired is overwritten. From 49 to 50 the tenths go from 4 to 5 and the effects
  // slider clicks; from 50 to 51 both are 5 and it does not.
  const bool newTenth = percent / 10 != fired / 10;
  fired = percent;
  fire_(code, engine::IntBox::create(percent));
  // The effects' new loudness is heard on the next one played.
  if (code == EventCode::EffectsVolumeChanged && newTenth) {
    fire_(EventCode::ClickCue, nullptr);
  }
}

void SettingsPanel::nextWindowSize() {
  click();
  // Wraps at the end: after index 4 comes 5 % 5 = 0, which shows 1024 x 768.
  windowIndex_ = (windowIndex_ + 1) % static_cast<int>(kWindowSizes.size());
  windowLabel_->setString(sizeText(kWindowSizes[static_cast<size_t>(windowIndex_)]));
  fire_(EventCode::WindowSizeChosen, engine::IntBox::create(windowIndex_));
}

void SettingsPanel::click() {
  fire_(EventCode::ClickCue, nullptr);
}
