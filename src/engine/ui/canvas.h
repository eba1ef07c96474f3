#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::render {
class Camera;
class DrawList;
}  // namespace resonel::render

namespace resonel::ui {

class Visual;

// Lets pointers reach the canvas on its object. While it is disabled they pass through to other canvases.
class InputReceiver final : public Component {};

// Makes the canvas on its object grow and shrink with the screen. Without one, a unit is a pixel.
class Scaler final : public Component {
 public:
  Vec2 reference{1080, 2340};
  // 0 keeps the reference's width, 1 its height; what lies between blends the two.
  float match = 0;
  // On a squat screen the canvas grows wider rather than lower than this.
  float least_height = 0;

  // The reference's width, or the larger one that `least_height` calls for on this screen.
  float ReferenceWidth() const;
  float PixelsPerUnit() const;
};

// The top of a tree of boxes. It covers the screen, in front of the world. A canvas inside another one is
// simply a part of that.
class Canvas final : public Component {
 public:
  Canvas();
  ~Canvas() override;

  // A higher one lies in front.
  int order = 0;
  // When set, the canvas is drawn only while this camera is looking. It takes input all the same.
  Ref<render::Camera> camera;

  bool Shown() const;
  float PixelsPerUnit() const;
  // The screen in this canvas's units, around its middle.
  Rect Area() const;
  Mat4 ToScreen() const;

  // ---- For the canvas system

  void LayOut();
  void Draw(render::DrawList& list);
  // The object that a pointer at this pixel hits, or null.
  Object* HitTest(Vec2 pixel);
  // The visuals of which something can be seen, back to front.
  std::vector<Visual*> VisibleVisuals();

 private:
  void OnCreate() override;

  struct Node;
  struct Scope;

  const Node& Root();
  Scope RootScope() const;
  static Node Gather(Object& object);
  static Scope Enter(const Node& node, const Scope& outer);
  static void LayOut(const Node& node);
  static void Draw(const Node& node, const Scope& outer, render::DrawList& list);
  static void DrawVisuals(const Node& node, const Scope& scope, render::DrawList& list);
  static Object* HitTest(const Node& node, const Scope& outer, Vec2 pixel);
  static void CollectVisible(const Node& node, const Scope& outer, std::vector<Visual*>& visuals);

  // The active objects with the components that matter here; gathered anew when the structure has changed.
  std::unique_ptr<Node> root_;
  uint64_t gathered_version_ = 0;
};

}  // namespace resonel::ui
