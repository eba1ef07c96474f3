/*
 * Records the flat graphics of a frame, each with a copy of the pen, clip and mask depth in force
 * when it was added. The Add overloads judge a graphic by its own look, then Append tests where it
 * lands on the screen and stores it, for a mask or for painting. Clips and masks are stacks, so
 * pushes and pops have to pair up.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace resonel::render {
namespace {

// Less than half a step of an 8-bit channel.
constexpr float kInvisible = 1 / 512.f;
// Layout arithmetic may miss the screen's edge by this many pixels.
constexpr float kSlack = 0.01f;

Rect Grown(const Rect& rect, float margin) { return Rect::Between(rect.Min() - margin, rect.Max() + margin); }

bool Encloses(const Rect& outer, const Rect& inner) {
  const Rect generous = Grown(outer, kSlack);
  return glm::all(glm::lessThanEqual(generous.Min(), inner.Min())) &&
         glm::all(glm::greaterThanEqual(generous.Max(), inner.Max()));
}

// One infinity or NaN spoils the whole sum, so a single test covers all four.
bool Finite(const Rect& rect) { return std::isfinite(rect.x + rect.y + rect.width + rect.height); }

}  // namespace

Rect Placement::Bounds(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  // A 10 by 4 rectangle turned by 90 degrees has axes (0, 1) and (-1, 0), so it reaches (2, 5)
  // from its centre.
  const Vec2 reach = (glm::abs(x_axis) * rect.width + glm::abs(y_axis) * rect.height) / 2.f;
  return Rect::Between(center - reach, center + reach);
}

DrawList::DrawList(glm::ivec2 screen) : screen_(screen), clips_{Rect::Between({0, 0}, screen)} {}

void DrawList::Add(const Rect& rect, const Box& box) {
  const auto [least_alpha, most_alpha] = std::minmax(box.fill.from.a, box.fill.to.a);
  const bool bordered = box.border_width > 0 && box.border.a > 0;
  const bool glowing = box.glow_width > 0 && box.glow.a > 0;
  if (most_alpha < kInvisible && !bordered && !glowing && !shaping_mask_) return;
  // The border is blended over the fill, so even a translucent one leaves an opaque box opaque.
  Append(rect, box, glowing ? box.glow_width : 0, least_alpha >= 1 && box.radius <= 0);
}

void DrawList::Add(const Rect& rect, const Sprite& sprite) {
  if (sprite) Append(rect, sprite, 0, sprite.Opaque());
}

void DrawList::Append(const Rect& rect, std::variant<Box, Sprite> graphic, float margin, bool opaque) {
  const Rect bounds = pen.placement.Bounds(Grown(rect, margin));
  if (rect.Empty() || !Finite(bounds) || bounds.Intersection(clips_.back()).Empty()) return;

  Item item{rect, std::move(graphic), pen, clips_.back(), static_cast<int>(masks_.size())};
  if (shaping_mask_) {
    item.role = Item::Role::AddToMask;
    item.pen = {.placement = pen.placement, .crisp = pen.crisp};
    // Only the outline matters to a mask. The default white fill and tint keep the shape from
    // being discarded as too transparent.
    if (Box* box = std::get_if<Box>(&item.graphic)) *box = {.radius = box->radius};
    masks_.back().push_back(item);
  } else if (pen.tint.a < kInvisible) {
    return;
  } else if (opaque && pen.tint.a >= 1 && masks_.empty() && pen.placement.Upright() &&
             Encloses(pen.placement.Bounds(rect).Intersection(item.clip), clips_.front())) {
    // Allowed only outside masks, because clearing would also drop the items that build up the
    // stencil.
    items_.clear();
    covers_screen_ = true;
  }
  items_.push_back(std::move(item));
}

void DrawList::PushClip(const Rect& screen_rect) {
  clips_.push_back(screen_rect.Intersection(clips_.back()));
}

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::BeginMask() {
  // EndMask has to come before PopMask: while shaping_mask_ is set, Append writes to
  // masks_.back().
  masks_.emplace_back();
  shaping_mask_ = true;
}

void DrawList::EndMask() { shaping_mask_ = false; }

void DrawList::PopMask() {
  if (masks_.empty()) return;
  for (Item& shape : masks_.back()) {
    // Drawn again with the same clip and depth, the shapes take back exactly the counts they
    // added.
    shape.role = Item::Role::RemoveFromMask;
    items_.push_back(std::move(shape));
  }
  masks_.pop_back();
}

}  // namespace resonel::render
