#pragma once

#include <memory>

#include "platform/DeviceSettings.h"

namespace engine {
class DesktopPlatform;
}
class ScaledEffectPlayer;
class ScaledMusicPlayer;
class SettingsFile;

// The desktop's settings: heard in the players the launcher made, seen in
// the window, and kept in the settings file. Headless and simulated runs
// have no file, so they play the same whatever a player set; the volumes
// still act while they run.
class DesktopSettings : public DeviceSettings {
 public:
  // `file` may be null: nothing is read or written then.
  explicit DesktopSettings(std::unique_ptr<SettingsFile> file);
  ~DesktopSettings() override;

  // What the file holds (the defaults without one); the launch opens the
  // window with it unless the command line says otherwise.
  const DeviceSettingValues& getStored() const { return stored_; }
  // The players and the window the settings act on; each may be null. The
  // window's size at this moment is the launch's, which the file keeps
  // unless the player changes it.
  void attach(ScaledMusicPlayer* music, ScaledEffectPlayer* effects,
              engine::DesktopPlatform* platform);

  DeviceSettingValues get() const override;
  void set(const DeviceSettingValues& values) override;
  bool hasWindow() const override { return platform_ != nullptr; }
  void save() override;
  // As the window closes: keeps the window as the player left it (resized
  // by hand, switched with F11) and writes what is not written yet.
  void close();

 private:
  void applyVolumes() const;
  void store();

  std::unique_ptr<SettingsFile> file_;
  DeviceSettingValues stored_;
  DeviceSettingValues current_;
  int launchWidth_ = 0;
  int launchHeight_ = 0;
  ScaledMusicPlayer* music_ = nullptr;
  ScaledEffectPlayer* effects_ = nullptr;
  engine::DesktopPlatform* platform_ = nullptr;
  bool unsaved_ = false;
};
