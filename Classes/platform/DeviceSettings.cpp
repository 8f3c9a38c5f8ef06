/*
 * Keeps the one DeviceSettings in use in a function-local static, filled with a default whenever
 * it is found empty.
 */
#include "platform/DeviceSettings.h"

namespace {

std::unique_ptr<DeviceSettings>& installed() {
  static std::unique_ptr<DeviceSettings> settings;
  return settings;
}

}  // namespace

DeviceSettings* DeviceSettings::getInstance() {
  if (!installed()) {
    installed() = std::make_unique<DeviceSettings>();
  }
  return installed().get();
}

void DeviceSettings::setInstance(std::unique_ptr<DeviceSettings> settings) {
  // Frees the previous settings, so pointers obtained earlier from getInstance no longer hold.
  installed() = std::move(settings);
}
