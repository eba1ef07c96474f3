/*
 * Lays out, draws and hit-tests the boxes below a canvas by walking a cached tree of nodes. Root
 * gathers the tree anew when the scenes' structure version has moved. Drawing, hit tests and the
 * search for visible visuals all pass a Scope down through Enter, so they agree on rectangles,
 * clips and group alpha. Drawing visits children in order, and hit testing in reverse, so that
 * what was painted last is hit first.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/render/world/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvases.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/visual.h"

namespace resonel::ui {
namespace {

constexpr float kFaintestAlpha = 0.01f;

// At least one pixel each way, because these sizes serve as divisors.
Vec2 ScreenSize() { return glm::max(Vec2(Engine::Current().display().size), 1.f); }

// Not `Live`: a layout may be asked for while a scene is still waking, and what it gathers is kept.
template <typename T>
T* EnabledOn(const Object& object) {
  T* component = object.Get<T>();
  return component && component->enabled() ? component : nullptr;
}

Mat4 ScaledAround(Vec2 point, float scale) {
  // The point stays in place: at a scale of 0.9, 10 becomes 9, and the shift of 10 * 0.1 brings it
  // back.
  return glm::scale(glm::translate(Mat4(1), Vec3(point * (1 - scale), 0)), Vec3(scale, scale, 1));
}

}  // namespace

// Holds plain pointers into the scene, good only for the structure version they were gathered
// under. Components found disabled then are left out until the next gathering.
struct Canvas::Node {
  Box* box;
  const Group* group;
  const Control* control;
  const Mask* mask;
  FitContent* fit;
  Arranger* arranger;
  const Clip* clip;
  bool handles_pointers;
  std::vector<Visual*> visuals = {};
  std::vector<Node> children = {};
};

// What a box has from those above it, and hands down.
struct Canvas::Scope {
  // In the box's own units around its pivot, while `clip` is in screen pixels.
  Rect rect;
  Mat4 to_screen;
  Rect clip;
  Color tint = kWhite;  // of controls
  float alpha = 1;      // of groups
  bool takes_input = true;
  bool crisp = true;  // false under a passing scale, for which nothing is worth rasterising anew

  Rect ScreenRect() const { return render::Placement::Of(to_screen).Bounds(rect); }
};

float Scaler::ReferenceWidth() const {
  // Widens the reference on broad screens: with a least height of 600, a 2000 by 1000 screen needs
  // at least 1200.
  return std::max(reference.x, least_height * ScreenSize().x / ScreenSize().y);
}

float Scaler::PixelsPerUnit() const {
  const Vec2 ratio = ScreenSize() / glm::max(Vec2(ReferenceWidth(), reference.y), 1.f);
  // A `match` of 0 follows the width alone and 1 the height alone. At 0.5, ratios of 2 and 0.5
  // even out to 1.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::OnCreate() {
  BoxOf(object());
  Engine::Current().Use<Canvases>().Add(*this);
}

bool Canvas::Shown() const { return Live() && (!camera || camera->Looking()); }

float Canvas::PixelsPerUnit() const {
  const Scaler* scaler = object().Get<Scaler>();
  return scaler ? scaler->PixelsPerUnit() : 1;
}

Rect Canvas::Area() const {
  const Vec2 half = ScreenSize() / PixelsPerUnit() / 2.f;
  // Canvas units have their origin in the middle of the screen: 1920 pixels at 2 per unit run from
  // -480 to 480. ToScreen moves that origin back to half the screen.
  return Rect::Between(-half, half);
}

Mat4 Canvas::ToScreen() const {
  const float scale = PixelsPerUnit();
  return glm::scale(glm::translate(Mat4(1), Vec3(ScreenSize() / 2.f, 0)), Vec3(scale, scale, 1));
}

Canvas::Node Canvas::Gather(Object& object) {
  Node node{
      .box = &BoxOf(object),
      .group = EnabledOn<Group>(object),
      .control = object.Get<Control>(),
      .mask = EnabledOn<Mask>(object),
      .fit = EnabledOn<FitContent>(object),
      .arranger = EnabledOn<Arranger>(object),
      .clip = EnabledOn<Clip>(object),
      .handles_pointers =
          object.Get<PressHandler>() || object.Get<ClickHandler>() || object.Get<DragHandler>(),
  };
  for (Visual* visual : object.GetAll<Visual>()) {
    if (visual->enabled()) node.visuals.push_back(visual);
  }
  for (Object* child : object.Children()) {
    // An inactive child is left out with everything below it.
    if (child->active()) node.children.push_back(Gather(*child));
  }
  return node;
}

const Canvas::Node& Canvas::Root() {
  const Scenes& scenes = Engine::Current().scenes();
  if (!root_ || gathered_version_ != scenes.structure_version()) {
    root_ = std::make_unique<Node>(Gather(object()));
    gathered_version_ = scenes.structure_version();
  }
  return *root_;
}

Canvas::Scope Canvas::RootScope() const { return {Area(), ToScreen(), Rect::Between({}, ScreenSize())}; }

Canvas::Scope Canvas::Enter(const Node& node, const Scope& outer) {
  Scope scope = outer;
  scope.rect = node.box->RectIn(outer.rect);
  scope.to_screen = outer.to_screen * node.box->ToParent(outer.rect);
  if (node.clip) {
    const Rect box = scope.ScreenRect();
    // A clip that is not vertical cuts only the sides, so it takes the whole height of the screen.
    scope.clip =
        outer.clip.Intersection(node.clip->vertical ? box : Rect{box.x, 0, box.width, ScreenSize().y});
  }
  if (node.group) {
    // A group that ignores its parents starts afresh in alpha and input, but stays within their
    // clip. Otherwise alphas multiply: 0.5 inside 0.5 gives 0.25.
    const bool alone = node.group->ignores_parents();
    scope.alpha = node.group->alpha() * (alone ? 1 : outer.alpha);
    scope.takes_input = node.group->takes_input() && (alone || outer.takes_input);
  }
  return scope;
}

void Canvas::LayOut() { LayOut(Root()); }

void Canvas::LayOut(const Node& node) {
  // A box is settled before its children, whose rectangles derive from its own.
  if (node.fit) node.fit->Fit();
  if (node.arranger) node.arranger->Arrange();
  for (const Node& child : node.children) LayOut(child);
}

void Canvas::Draw(render::DrawList& list) { Draw(Root(), RootScope(), list); }

void Canvas::Draw(const Node& node, const Scope& outer, render::DrawList& list) {
  Scope scope = Enter(node, outer);
  // Nothing below can show either, since clips only shrink on the way down.
  if (scope.clip.Empty()) return;
  // A control's look is for the eye only: it would slip from under the finger if its target shrank too.
  if (node.control) {
    scope.tint = scope.tint * node.control->look().tint;
    // Once false, it stays so for everything below.
    scope.crisp &= node.control->look().scale == 1;
    scope.to_screen *= ScaledAround(scope.rect.Center(), node.control->look().scale);
  }

  if (!node.mask || node.mask->shows_shape) DrawVisuals(node, scope, list);
  if (node.mask) {
    list.BeginMask();
    // This scope has the default tint and alpha, so a faded group or a tinted control does not
    // thin out the mask.
    DrawVisuals(node, {scope.rect, scope.to_screen, scope.clip}, list);
    list.EndMask();
  }
  // Comes after the box's own visuals, so its clip binds only the children. The pops below mirror
  // the order of the pushes.
  if (node.clip) list.PushClip(scope.clip);
  for (const Node& child : node.children) Draw(child, scope, list);
  if (node.clip) list.PopClip();
  if (node.mask) list.PopMask();
}

void Canvas::DrawVisuals(const Node& node, const Scope& scope, render::DrawList& list) {
  // Skips only this box's visuals. Children are still drawn, as a group below may ignore this
  // alpha and a child may have a size where its parent has none.
  if (scope.alpha <= 0 || scope.rect.Empty()) return;
  for (Visual* visual : node.visuals) {
    // Set anew for each visual, since the tint, shine and mask side are its own.
    list.pen = {render::Placement::Of(scope.to_screen),
                visual->Tint() * scope.tint.WithAlpha(scope.tint.a * scope.alpha), visual->shine(),
                visual->mask_side};
    list.pen.crisp = scope.crisp;
    visual->Draw(list, scope.rect);
  }
}

Object* Canvas::HitTest(Vec2 pixel) {
  return EnabledOn<InputReceiver>(object()) ? HitTest(Root(), RootScope(), pixel) : nullptr;
}

Object* Canvas::HitTest(const Node& node, const Scope& outer, Vec2 pixel) {
  const Scope scope = Enter(node, outer);
  if (!scope.clip.Contains(pixel)) return nullptr;
  // Children come before their parent and may be hit outside its rectangle; only the clip confines
  // them.
  for (const Node& child : node.children | std::views::reverse) {
    if (Object* hit = HitTest(child, scope, pixel)) return hit;
  }
  const bool target = node.handles_pointers || std::ranges::any_of(node.visuals, &Visual::blocks_input);
  // Asked after the children, because a group among them may ignore its parents and take input.
  if (!target || !scope.takes_input) return nullptr;
  // Brings the pixel into the box's own units, so a rotated box is hit by its true shape and not
  // by its bounds.
  return scope.rect.Contains(glm::inverse(scope.to_screen) * Vec4(pixel, 0, 1)) ? &node.box->object()
                                                                                : nullptr;
}

std::vector<Visual*> Canvas::VisibleVisuals() {
  std::vector<Visual*> visuals;
  if (Shown()) CollectVisible(Root(), RootScope(), visuals);
  return visuals;
}

void Canvas::CollectVisible(const Node& node, const Scope& outer, std::vector<Visual*>& visuals) {
  const Scope scope = Enter(node, outer);
  // Less than a pixel, as rounding leaves of a neighbouring page, shows nothing.
  const Rect seen = scope.ScreenRect().Intersection(scope.clip);
  for (Visual* visual : node.visuals) {
    if (seen.width >= 1 && seen.height >= 1 && visual->alpha() * scope.alpha > kFaintestAlpha) {
      visuals.push_back(visual);
    }
  }
  // Goes on below a hidden box too, since its children are judged by their own rectangles and
  // alpha.
  for (const Node& child : node.children) CollectVisible(child, scope, visuals);
}

}  // namespace resonel::ui
