/*
 * Keeps two copies of the settings: the one in effect, and the one the settings file holds or gets
 * at the next write. A change reaches the players and the window at once, but a window size enters
 * the file's copy only when it differs from before. The window can also change without passing
 * through here, so its state is asked of the platform whenever it is needed. Closing relies on the
 * launch size noted while attaching.
 */
#include "desktop/DesktopSettings.h"

#include "desktop/ScaledEffectPlayer.h"
#include "desktop/ScaledMusicPlayer.h"
#include "desktop/SettingsFile.h"
#include "engine/base/Log.h"
#include "engine/desktop/DesktopPlatform.h"

DesktopSettings::DesktopSettings(std::unique_ptr<SettingsFile> file) : file_(std::move(file)) {
  if (file_) {
    stored_ = file_->read();
    engine::logDebug("settings: music %.2f, effects %.2f, %s, window %dx%d (%s)",
                     stored_.musicVolume, stored_.effectsVolume,
                     stored_.fullscreen ? "fullscreen" : "windowed", stored_.windowWidth,
                     stored_.windowHeight, file_->getPath().c_str());
  }
  current_ = stored_;
}

DesktopSettings::~DesktopSettings() = default;

void DesktopSettings::attach(ScaledMusicPlayer* music, ScaledEffectPlayer* effects,
                             engine::DesktopPlatform* platform) {
  music_ = music;
  effects_ = effects;
  platform_ = platform;
  applyVolumes();
  if (platform_ != nullptr) {
    const engine::SizeF size = platform_->getWindowedSize();
    launchWidth_ = static_cast<int>(size.width);
    launchHeight_ = static_cast<int>(size.height);
  }
}

DeviceSettingValues DesktopSettings::get() const {
  DeviceSettingValues values = current_;
  if (platform_ != nullptr) {
    const engine::SizeF size = platform_->getWindowedSize();
    values.fullscreen = platform_->isFullscreen();
    values.windowWidth = static_cast<int>(size.width);
    values.windowHeight = static_cast<int>(size.height);
  }
  return values;
}

void DesktopSettings::set(const DeviceSettingValues& values) {
  // Taken before anything changes, so the comparisons below see the window as it really was, a
  // resize by hand included.
  const DeviceSettingValues before = get();
  current_ = values;
  applyVolumes();
  stored_.musicVolume = values.musicVolume;
  stored_.effectsVolume = values.effectsVolume;
  if (platform_ != nullptr) {
    if (values.fullscreen != before.fullscreen) {
      platform_->setFullscreen(values.fullscreen);
    }
    if (values.windowWidth != before.windowWidth || values.windowHeight != before.windowHeight) {
      platform_->setWindowedSize(engine::SizeF(static_cast<float>(values.windowWidth),
                                               static_cast<float>(values.windowHeight)));
      stored_.windowWidth = values.windowWidth;
      stored_.windowHeight = values.windowHeight;
    }
    // Read back from the platform rather than copied from the request, so the file gets the mode
    // the window is in.
    stored_.fullscreen = platform_->isFullscreen();
  }
  unsaved_ = true;
  // A volume changes with every step of a drag: it is written when the
  // player is done (save), the window at once.
  if (stored_.fullscreen != before.fullscreen || values.windowWidth != before.windowWidth ||
      values.windowHeight != before.windowHeight) {
    store();
  }
}

void DesktopSettings::save() {
  if (unsaved_) {
    store();
  }
}

void DesktopSettings::close() {
  if (platform_ != nullptr) {
    const DeviceSettingValues now = get();
    // Launched at 800x600 over a stored 1280x720 and left alone, the window still equals its
    // launch size, so the file keeps 1280x720. Dragged to 900x600, it is stored as that.
    if (now.windowWidth != launchWidth_ || now.windowHeight != launchHeight_) {
      stored_.windowWidth = now.windowWidth;
      stored_.windowHeight = now.windowHeight;
      unsaved_ = true;
    }
    if (now.fullscreen != stored_.fullscreen) {
      stored_.fullscreen = now.fullscreen;
      unsaved_ = true;
    }
  }
  save();
}

void DesktopSettings::applyVolumes() const {
  if (music_ != nullptr) {
    // The music player takes both volumes, the effect player below only its own.
    music_->setScales(current_.musicVolume, current_.effectsVolume);
  }
  if (effects_ != nullptr) {
    effects_->setScale(current_.effectsVolume);
  }
}

void DesktopSettings::store() {
  unsaved_ = false;
  if (file_) {
    file_->write(stored_);
  }
}
