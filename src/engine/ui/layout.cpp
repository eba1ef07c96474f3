/*
 * Works out how much room objects would like and offers arrangers the means to place their
 * children. Size hints come first, then whatever the object's measurable components answer.
 * Requests for a layout are passed on to the canvas system, which decides whether a pass is due.
 */
#include "engine/ui/layout.h"

#include "engine/scene/engine.h"
#include "engine/ui/canvases.h"

namespace resonel::ui {
namespace {

// The hinted size, or else the largest that a component would like; never below the hinted minimum.
template <typename Measure>
float Preferred(const Object& object, int axis, Measure measure) {
  const SizeHint* hint = object.Get<SizeHint>();
  float size = hint ? hint->minimum()[axis] : 0;
  if (hint) {
    // A hinted size settles the matter without asking the components, but still gives way to the
    // minimum: a width of 80 with a minimum of 100 yields 100.
    if (const auto& hinted = axis == 0 ? hint->width : hint->height) return std::max(size, *hinted);
  }
  for (Measurable* measurable : object.GetAll<Measurable>()) size = std::max(size, measure(*measurable));
  return size;
}

}  // namespace

void InvalidateLayout() { Engine::Current().Use<Canvases>().InvalidateLayout(); }

void LayOutNow() { Engine::Current().Use<Canvases>().OnLayout(); }

std::vector<Object*> Arranger::Items() const {
  std::vector<Object*> items = object().Children();
  std::erase_if(items, [](const Object* item) {
    const SizeHint* hint = item->Get<SizeHint>();
    return !item->active() || (hint && hint->ignored);
  });
  return items;
}

void Arranger::Place(Object& item, Vec2 corner, Vec2 size) {
  Box& box = BoxOf(item);
  box.SetAnchors(kTopLeft, kTopLeft);
  box.SetSizeDelta(size);
  // Corners count downwards while the box's y grows upwards, hence the minus signs. Corner (10,
  // 20) and size (100, 50) with a pivot of (0.5, 0.5) give (10, -70) + (50, 25) = (60, -45), the
  // item's middle.
  box.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * box.pivot());
}

void SizeHint::SetMinimum(Vec2 minimum) {
  if (std::exchange(minimum_, minimum) != minimum) InvalidateLayout();
}

SizeHint& HintOf(Object& object) {
  SizeHint* hint = object.Get<SizeHint>();
  return hint ? *hint : object.Add<SizeHint>();
}

float PreferredWidth(const Object& object) {
  return Preferred(object, 0, [](Measurable& it) { return it.PreferredWidth(); });
}

float PreferredHeight(const Object& object, float width) {
  return Preferred(object, 1, [width](Measurable& it) { return it.PreferredHeight(width); });
}

void FitContent::Fit() {
  Box& box = BoxOf(object());
  Vec2 size = box.Size();
  if (width) size.x = PreferredWidth(object());
  // Uses the width settled just above, since a wrapped text's height depends on it. The order of
  // these two matters.
  if (height) size.y = PreferredHeight(object(), size.x);
  box.SetSize(size);
}

}  // namespace resonel::ui
