#pragma once

#include "engine/base/PointF.h"
#include "engine/spine/BoneData.h"

namespace engine::spine {

// A bone of one skeleton instance: its local pose (set from the setup pose
// and then by animations) and the world transform computed from it. World
// space is the skeleton's space: (a, c) is the bone's x axis there, (b, d)
// its y axis, (worldX, worldY) its origin. The data belongs to the shared
// skeleton data; the parent is a bone of the same skeleton.
class Bone {
 public:
  Bone(const BoneData& data, Bone* parent);

  const BoneData& getData() const { return *data_; }
  Bone* getParent() const { return parent_; }

  void setToSetupPose();
  // The parent must be up to date. The root takes the skeleton's position
  // and scale (a negative scale mirrors the whole skeleton).
  void updateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX,
                            float skeletonScaleY);

  float getX() const { return x_; }
  void setX(float x) { x_ = x; }
  float getY() const { return y_; }
  void setY(float y) { y_ = y; }
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  float getScaleX() const { return scaleX_; }
  void setScaleX(float scale) { scaleX_ = scale; }
  float getScaleY() const { return scaleY_; }
  void setScaleY(float scale) { scaleY_ = scale; }
  float getShearX() const { return shearX_; }
  void setShearX(float degrees) { shearX_ = degrees; }
  float getShearY() const { return shearY_; }
  void setShearY(float degrees) { shearY_ = degrees; }

  float getA() const { return a_; }
  float getB() const { return b_; }
  float getC() const { return c_; }
  float getD() const { return d_; }
  float getWorldX() const { return worldX_; }
  float getWorldY() const { return worldY_; }
  // Degrees of the bone's x axis in the skeleton's space.
  float getWorldRotationX() const;
  // Length of the bone's world x and y axes.
  float getWorldScaleX() const;
  float getWorldScaleY() const;
  PointF localToWorld(const PointF& local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
  }

 private:
  const BoneData* data_;
  Bone* parent_;
  float x_ = 0.0f;
  float y_ = 0.0f;
  float rotation_ = 0.0f;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float shearX_ = 0.0f;
  float shearY_ = 0.0f;
  float a_ = 1.0f;
  float b_ = 0.0f;
  float c_ = 0.0f;
  float d_ = 1.0f;
  float worldX_ = 0.0f;
  float worldY_ = 0.0f;
};

}  // namespace engine::spine
