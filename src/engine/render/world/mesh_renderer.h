#pragma once

#include <memory>

#include "engine/render/world/material.h"
#include "engine/render/world/shown.h"

namespace resonel::render {

struct Mesh;

// Shows a mesh where its object is.
class MeshRenderer : public Shown {
 public:
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  const Material& material() const { return material_; }

  // The alpha of the material.
  float alpha() const { return material_.color.a; }
  void SetAlpha(float alpha);

 protected:
  Vec3 LocalSize() const override;

 private:
  std::shared_ptr<const Mesh> mesh_;
  Material material_;
};

}  // namespace resonel::render
