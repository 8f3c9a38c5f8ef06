#pragma once

#include <string>

namespace engine::spine {

// How a bone takes on its parent's world transform.
enum class TransformMode {
  Normal,
  // Only the parent's position: the bone keeps its own rotation and scale.
  OnlyTranslation,
  NoRotationOrReflection,
  NoScale,
  NoScaleOrReflection,
};

// A bone's setup pose, read from the skeleton file. `parent` indexes the
// skeleton's bones and always precedes the bone; -1 for the root. Angles in
// degrees, counter-clockwise.
struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;
  float length = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float shearX = 0.0f;
  float shearY = 0.0f;
  TransformMode transformMode = TransformMode::Normal;
};

}  // namespace engine::spine
