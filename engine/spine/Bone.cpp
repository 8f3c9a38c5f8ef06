/*
 * Turns a bone's local pose into a 2x2 matrix and an origin in the skeleton's space. The setters
 * change only local values; the world values stay as they were until updateWorldTransform runs,
 * parent before child, and the world rotation, world scale and localToWorld readers use whatever
 * it last stored.
 */
#include "engine/spine/Bone.h"

#include <cmath>

namespace engine::spine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

Bone::Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) {
  setToSetupPose();
}

void Bone::setToSetupPose() {
  x_ = data_->x;
  y_ = data_->y;
  rotation_ = data_->rotation;
  scaleX_ = data_->scaleX;
  scaleY_ = data_->scaleY;
  shearX_ = data_->shearX;
  shearY_ = data_->shearY;
}

void Bone::updateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX,
                                float skeletonScaleY) {
  const float radiansX = (rotation_ + shearX_) * kDegreesToRadians;
  // The y axis starts a quarter turn ahead of x, so with no rotation or shear and unit scale the
  // two axes are (1, 0) and (0, 1).
  const float radiansY = (rotation_ + 90.0f + shearY_) * kDegreesToRadians;
  const float la = std::cos(radiansX) * scaleX_;
  const float lb = std::cos(radiansY) * scaleY_;
  const float lc = std::sin(radiansX) * scaleX_;
  const float ld = std::sin(radiansY) * scaleY_;
  const Bone* parent = parent_;
  if (parent == nullptr) {
    a_ = la * skeletonScaleX;
    b_ = lb * skeletonScaleX;
    c_ = lc * skeletonScaleY;
    d_ = ld * skeletonScaleY;
    worldX_ = x_ * skeletonScaleX + skeletonX;
    worldY_ = y_ * skeletonScaleY + skeletonY;
    return;
  }
  worldX_ = parent->a_ * x_ + parent->b_ * y_ + parent->worldX_;
  worldY_ = parent->c_ * x_ + parent->d_ * y_ + parent->worldY_;
  // The origin above still follows the parent. Only the axes ignore it, so the skeleton's scale,
  // which would otherwise arrive through the parent's matrix, is applied here directly.
  if (data_->transformMode == TransformMode::OnlyTranslation) {
    a_ = la * skeletonScaleX;
    b_ = lb * skeletonScaleX;
    c_ = lc * skeletonScaleY;
    d_ = ld * skeletonScaleY;
    return;
  }
  a_ = parent->a_ * la + parent->b_ * lc;
  b_ = parent->a_ * lb + parent->b_ * ld;
  c_ = parent->c_ * la + parent->d_ * lc;
  d_ = parent->c_ * lb + parent->d_ * ld;
}

float Bone::getWorldRotationX() const {
  // atan2 yields -180 to 180 degrees, so whole turns are lost: an unscaled, unsheared root rotated
  // by 270 reads as -90.
  return std::atan2(c_, a_) / kDegreesToRadians;
}

float Bone::getWorldScaleX() const {
  return std::hypot(a_, c_);
}

float Bone::getWorldScaleY() const {
  return std::hypot(b_, d_);
}

}  // namespace engine::spine
