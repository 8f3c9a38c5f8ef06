#pragma once

#include <string>
#include <vector>

namespace assetgen {

// A sound file of the game and its recipe's result, ready to encode.
struct SoundClip {
  std::string file;  // "sounds/click.ogg"
  std::vector<float> samples;
  int rate = 44100;
};

// The short effects (synthesised from tones and noise) and the six music loops.
std::vector<std::string> soundFileNames();
SoundClip makeSound(const std::string& file);

}  // namespace assetgen
