#pragma once

namespace engine {
class MenuItemToggle;
}
class MainModel;
class View;

// The mute key of a scene. While the music or the effects are on it turns
// off those that are on; when both are off it turns both on. It goes
// through the scene's own toggles where the scene has them, and through the
// toggles' events otherwise, so that the saved switches, the toggles'
// pictures and what the sound handler plays stay in step, as after a tap.
class MuteKey {
 public:
  // Null toggles: the scene shows none of that switch.
  static void bind(View* view, MainModel* model, engine::MenuItemToggle* music = nullptr,
                   engine::MenuItemToggle* effects = nullptr);
  // For every scene that did not bind the key itself.
  static void bindUnlessBound(View* view, MainModel* model);
};
