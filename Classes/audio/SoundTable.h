#pragma once

#include <cstdint>
#include <vector>

#include "audio/SoundStep.h"

// The one list of what each event sounds like: music and effect commands
// in the order they run. Codes it does not list make no sound.
class SoundTable {
 public:
  // Empty for a code without sound.
  static const std::vector<SoundStep>& stepsFor(int32_t code);
  // Every sound file the table names, each once.
  static std::vector<const char*> soundFiles();
};
