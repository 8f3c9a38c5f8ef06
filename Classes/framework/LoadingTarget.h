#pragma once

// The scene a loading scene prepares and navigation shows after it. The
// numbers travel as the payload of event 400 and never change.
namespace LoadingTarget {

enum : int {
  MainMenu = 1,
  Shop = 2,
  Beasts = 3,
  Achievements = 4,
  Run = 5,
  GameOver = 6,
  // Came after the first six; 7 is no scene's.
  Settings = 8,
};

}  // namespace LoadingTarget
