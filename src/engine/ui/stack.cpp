/*
 * Sizes and places children along one axis. Widths are settled before heights, since a child's
 * preferred height depends on its width. Lengths along the stack are shared out by ShareLength and
 * breadths across it by FitBreadth; the preferred sizes reuse the same steps, so that measuring
 * and arranging agree on the widths.
 */
#include "engine/ui/stack.h"

#include <numeric>

namespace resonel::ui {
namespace {

const SizeHint& HintOrDefault(const Object& item) {
  // Static, because the function returns a reference to it.
  static const SizeHint kNone;
  const SizeHint* hint = item.Get<SizeHint>();
  return hint ? *hint : kNone;
}

float Sum(const std::vector<float>& values) { return std::reduce(values.begin(), values.end()); }

// Adds `amount` to the lengths, in proportion to the weights.
void Distribute(float amount, const std::vector<float>& weights, std::vector<float>& lengths) {
  const float total = Sum(weights);
  // Without any weight the lengths stay as they are, and the room is left over.
  if (total <= 0) return;
  for (size_t i = 0; i < lengths.size(); ++i) lengths[i] += amount * weights[i] / total;
}

}  // namespace

float Stack::PreferredWidth() {
  std::vector<float> widths;
  for (const Object* item : Items()) widths.push_back(ui::PreferredWidth(*item));
  return Extent(Axis::Horizontal, widths) + padding.Total().x;
}

float Stack::PreferredHeight(float width) {
  const std::vector<Object*> items = Items();
  return Extent(Axis::Vertical, Heights(items, Widths(items, width - padding.Total().x))) + padding.Total().y;
}

void Stack::Arrange() {
  const std::vector<Object*> items = Items();
  const Vec2 room = BoxOf(object()).Size() - padding.Total();
  const std::vector<float> widths = Widths(items, room.x);
  std::vector<float> heights = Heights(items, widths);
  if (sets_heights && axis == Axis::Vertical) ShareLength(items, heights, room.y);
  if (sets_heights && axis == Axis::Horizontal) FitBreadth(items, heights, room.y);

  const int along = axis == Axis::Vertical;
  // Corners are measured from the top left, while an alignment of 1 means the top, hence the
  // flipped y.
  const Vec2 lead{alignment.x, 1 - alignment.y};
  // Centred children with an extent of 200 in a room of 300 start at 50.
  float advance = (room[along] - Extent(axis, along ? heights : widths)) * lead[along];
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 size{widths[i], heights[i]};
    Vec2 corner = (room - size) * lead;
    corner[along] = advance;
    Place(*items[i], corner + Vec2(padding.left, padding.top), size);
    advance += size[along] + spacing;
  }
}

std::vector<float> Stack::Widths(const std::vector<Object*>& items, float room) const {
  std::vector<float> widths;
  for (const Object* item : items) widths.push_back(ui::PreferredWidth(*item));
  if (axis == Axis::Horizontal) {
    ShareLength(items, widths, room);
  } else {
    FitBreadth(items, widths, room);
  }
  return widths;
}

std::vector<float> Stack::Heights(const std::vector<Object*>& items, const std::vector<float>& widths) const {
  std::vector<float> heights;
  for (size_t i = 0; i < items.size(); ++i) {
    heights.push_back(sets_heights ? ui::PreferredHeight(*items[i], widths[i]) : BoxOf(*items[i]).Size().y);
  }
  return heights;
}

void Stack::ShareLength(const std::vector<Object*>& items, std::vector<float>& lengths, float room) const {
  const auto spare = [&] { return room - Extent(axis, lengths); };
  std::vector<float> weights(items.size(), 1);
  if (equal_shares) {
    // From zero lengths, the spare room is all but the spacing: 320 with three children and a
    // spacing of 10 gives each 100.
    std::ranges::fill(lengths, 0);
    return Distribute(spare(), weights, lengths);
  }
  if (spare() >= 0) {
    std::ranges::transform(items, weights.begin(), [](const Object* it) { return HintOrDefault(*it).grow; });
    return Distribute(spare(), weights, lengths);
  }
  // The second pass measures the spare room again, so children that do not grow give up only what
  // the growers could not.
  for (const bool only_growers : {true, false}) {
    for (size_t i = 0; i < items.size(); ++i) {
      const SizeHint& hint = HintOrDefault(*items[i]);
      const bool gives_way = hint.grow > 0 || !only_growers;
      // The weight is what a child can lose. Lengths of 100 and 100 with minimums of 40 and 80,
      // when 40 is missing, lose 30 and 10.
      weights[i] = gives_way ? lengths[i] - hint.minimum()[axis == Axis::Vertical] : 0;
    }
    // Taking no more than the sum of the weights keeps a child from being pushed below its
    // minimum; what still does not fit sticks out. The inner max keeps the bounds of the clamp in
    // order.
    Distribute(std::clamp(spare(), -std::max(Sum(weights), 0.f), 0.f), weights, lengths);
  }
}

void Stack::FitBreadth(const std::vector<Object*>& items, std::vector<float>& breadths, float room) const {
  for (size_t i = 0; i < items.size(); ++i) {
    const SizeHint& hint = HintOrDefault(*items[i]);
    const bool hinted = (axis == Axis::Vertical ? hint.width : hint.height).has_value();
    // A child with a hinted breadth is not stretched, but is still cut to the room.
    breadths[i] = stretch && !hinted ? room : std::min(breadths[i], room);
  }
}

float Stack::Extent(Axis along, const std::vector<float>& sizes) const {
  // With no sizes, size() - 1 would wrap around and max would have no element to return.
  if (sizes.empty()) return 0;
  return along == axis ? Sum(sizes) + spacing * (sizes.size() - 1) : std::ranges::max(sizes);
}

Object& Row(Object& parent, std::string name, float spacing, Insets padding) {
  Object& row = Panel(parent, std::move(name));
  Stack& stack = row.Add<Stack>(Axis::Horizontal);
  stack.spacing = spacing;
  stack.padding = padding;
  stack.alignment = kCenter;
  stack.stretch = false;
  return row;
}

Object& Column(Object& parent, std::string name, float spacing, Insets padding) {
  Object& column = Panel(parent, std::move(name));
  Stack& stack = column.Add<Stack>(Axis::Vertical);
  stack.spacing = spacing;
  stack.padding = padding;
  stack.alignment = kTop;
  return column;
}

Object& Spacer(Object& parent, float grow) {
  Object& spacer = Panel(parent, "Spacer");
  // Leftover room goes by ratio: beside a spacer of 1, a spacer of 2 takes two thirds.
  HintOf(spacer).grow = grow;
  return spacer;
}

}  // namespace resonel::ui
