#pragma once

// What a scene does with the advertising banner.
enum class BannerRule {
  // Left as it is.
  Untouched,
  // Shown at set-up unless it is believed to be on screen already.
  Shown,
  // Hidden at set-up when it is believed to be on screen.
  Hidden,
  // Shown whenever the scene comes on stage and hidden whenever it leaves,
  // whatever the banner flag says.
  WhileOnStage,
};
