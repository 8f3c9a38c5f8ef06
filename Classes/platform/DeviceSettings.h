#pragma once

#include <memory>

// What a player sets on this device beside the saved progress.
struct DeviceSettingValues {
  // 0 to 1: how loud the music and the effects play while their switches
  // (the saved ones the sound handler reads) are on.
  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;
  // Where there is a window: fullscreen, and the window's size in pixels
  // when it is not.
  bool fullscreen = false;
  int windowWidth = 1366;
  int windowHeight = 768;
};

// The settings in force and the way to change them. The program installs
// the one that applies and keeps them (the desktop's hears them in its
// players and its window and writes them to a settings file); while none is
// installed, the defaults hold and a change lasts only while the game runs.
class DeviceSettings {
 public:
  virtual ~DeviceSettings() = default;

  virtual DeviceSettingValues get() const { return values_; }
  // Applies at once what differs from the values in force.
  virtual void set(const DeviceSettingValues& values) { values_ = values; }
  // Keeps what was set for the next launch; what changes a step at a time
  // (a volume being dragged) is kept only then.
  virtual void save() {}
  // Whether the window's settings act here.
  virtual bool hasWindow() const { return false; }

  // Never null: the installed settings, or (made on first use) ones that
  // only hold the values.
  static DeviceSettings* getInstance();
  // Takes the settings over; null drops them, and the defaults come back.
  static void setInstance(std::unique_ptr<DeviceSettings> settings);

 private:
  DeviceSettingValues values_;
};
