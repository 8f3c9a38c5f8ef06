#pragma once

#include "engine/base/SizeF.h"
#include "engine/desktop/SdlWindowRenderer.h"

struct SDL_Texture;

namespace engine {

// Draws each frame at the game's frame size into a texture of its own and
// shows it letterboxed in the window, whatever size the window has now
// (resized or fullscreen). Without texture targets it draws straight into
// the window.
class LetterboxRenderer : public SdlWindowRenderer {
 public:
  LetterboxRenderer(SDL_Window* window, SDL_Renderer* renderer, const SizeF& frameSize);
  ~LetterboxRenderer() override;

 protected:
  void present() override;

 private:
  SDL_Window* window_;
  SDL_Texture* frame_ = nullptr;
  SizeF frameSize_;
};

}  // namespace engine
