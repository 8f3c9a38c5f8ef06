#pragma once

#include "engine/base/SizeF.h"
#include "engine/desktop/SdlWindowRenderer.h"

struct SDL_Texture;

namespace engine {

// Draws each frame at the game's frame size into a texture of its own and
// shows it letterboxed in the window, whatever size the window has now
// (resized or fullscreen). While the window has the frame's own size, and
// without texture targets, it draws straight into the window.
class LetterboxRenderer : public SdlWindowRenderer {
 public:
  LetterboxRenderer(SDL_Window* window, SDL_Renderer* renderer, const SizeF& frameSize);
  ~LetterboxRenderer() override;

  void beginFrame(const ColorRGBA& clearColor, float designToPixels) override;
  // Whether the last frame went straight into the window.
  bool drawsDirectly() const { return direct_; }

 protected:
  void present() override;

 private:
  SDL_Window* window_;
  SDL_Texture* frame_ = nullptr;
  SizeF frameSize_;
  bool direct_ = false;
  // The window's size in pixels at the start of the frame.
  int windowWidth_ = 0;
  int windowHeight_ = 0;
};

}  // namespace engine
