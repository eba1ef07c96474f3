#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace resonel::render {

class Camera;

// Draws what the cameras see: the sky, the meshes, the points of light, then the sprites.
class WorldRenderer : public WorldPass {
 public:
  WorldRenderer();
  ~WorldRenderer() override;

  static WorldRenderer& Current();

  void Add(Camera& camera);

  bool Visible() const override { return ScreenCamera() != nullptr; }
  void Draw(const gl::Viewport& screen) override { Draw(*ScreenCamera(), screen); }
  void Draw(const Camera& camera, const gl::Viewport& viewport);

 private:
  class Passes;

  Camera* ScreenCamera() const;

  std::vector<Ref<Camera>> cameras_;
  std::unique_ptr<Passes> passes_;  // made with the first picture
};

}  // namespace resonel::render
