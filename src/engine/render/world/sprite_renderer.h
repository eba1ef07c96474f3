#pragma once

#include "engine/render/sprite.h"
#include "engine/render/world/shown.h"

namespace resonel::render {

// Shows a sprite in its object's xy plane, centred on the origin.
class SpriteRenderer : public Shown {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // A mask is not seen. Its shape decides where masked particles are.
  enum class Role { Picture, Mask };

  explicit SpriteRenderer(Sprite sprite = {}, Role role = Role::Picture)
      : sprite_(std::move(sprite)), role_(role) {}

  Role role() const { return role_; }
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  Vec3 LocalSize() const override;

 private:
  Sprite sprite_;
  Role role_;
  float alpha_ = 1;
};

}  // namespace resonel::render
