#pragma once

#include <string>

#include "platform/DeviceSettings.h"

// The desktop's settings file, "settings.json" in
// $XDG_CONFIG_HOME/kova-running (~/.config/kova-running when that is not
// set), written as the save is: atomically, so a crash leaves the old or
// the new file. A damaged file is kept aside as settings.json.unreadable and
// the defaults play; a value of the wrong type or out of range reads as its
// default. One that cannot be opened is said once and never written over.
class SettingsFile {
 public:
  static constexpr const char* kFileName = "settings.json";

  explicit SettingsFile(std::string folder);
  // The folder the desktop keeps its settings in.
  static std::string defaultFolder();

  const std::string& getPath() const { return path_; }
  // The settings in the file; the defaults when there is none or it cannot
  // be read.
  DeviceSettingValues read();
  // False (logged) when the file could not be written.
  bool write(const DeviceSettingValues& values);

 private:
  std::string folder_;
  std::string path_;
  bool writable_ = true;
};
