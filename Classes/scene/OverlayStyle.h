#pragma once

#include "engine/base/ColorRGBA.h"

// The look the dialogs drawn over the game share, apart from its scenes'
// art: a dark card on a dimmed screen, light text, amber buttons.
namespace OverlayStyle {

inline constexpr const char* kFont = "fonts/comicbd.ttf";
inline const engine::ColorRGBA kDim(0, 0, 0, 170);
inline const engine::ColorRGBA kCard(22, 44, 58, 245);
inline const engine::ColorRGBA kCardEdge(250, 190, 70, 255);
inline const engine::ColorRGBA kText(255, 255, 255, 255);
inline const engine::ColorRGBA kMutedText(180, 205, 215, 255);
inline const engine::ColorRGBA kHighlight(250, 190, 70, 255);
inline const engine::ColorRGBA kButton(214, 120, 30, 255);
inline const engine::ColorRGBA kButtonPressed(250, 170, 60, 255);
inline const engine::ColorRGBA kButtonDisabled(110, 110, 110, 200);

inline constexpr float kTitleSize = 40.0f;
inline constexpr float kTextSize = 28.0f;
inline constexpr float kEdge = 4.0f;

}  // namespace OverlayStyle
