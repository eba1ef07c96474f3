/*
 * Keeps amounts by category and group and draws them as bars on one common axis. Changes to the
 * data call DataChanged, and Draw works out the axis and the bar sizes anew from categories_.
 */
#include "screens/charts/bar_chart.h"

#include <algorithm>

namespace resonel {
namespace {

// How much of its column a category's bars fill.
constexpr float kBarShare = 0.6f;

}  // namespace

void BarChart::ClearCategories() {
  categories_.clear();
  DataChanged();
}

void BarChart::SetValue(const std::string& category, const std::string& group, double amount) {
  auto found = std::ranges::find(categories_, category, &Category::name);
  if (found == categories_.end()) found = categories_.insert(found, {category});
  found->amounts[group] = amount;
  DataChanged();
}

double BarChart::AxisTop() const {
  // Starting at 1 keeps the axis above zero without data, so Draw can divide by it.
  double largest = 1;
  for (const Category& category : categories_) {
    for (const auto& [group, amount] : category.amounts) largest = std::max(largest, amount);
  }
  const double step = GridStep(largest);
  // Rounds up to a whole step: with a step of 20, a largest amount of 47 gives 60.
  return std::ceil(largest / step) * step;
}

void BarChart::Draw(render::DrawList& list, const Rect& rect) {
  const Rect plot = PlotIn(rect);
  if (plot.Empty()) return;
  const double top = AxisTop();
  DrawValueAxis(list, plot, top);

  for (size_t i = 0; i < categories_.size(); ++i) {
    const auto& [name, amounts] = categories_[i];
    const float column = plot.width / categories_.size(), middle = plot.x + (i + 0.5f) * column;
    DrawLabel(list, name, {middle, plot.y - look.label_gap}, ui::kTop, look.labels.color);

    // With a plot 300 wide and three categories, a column is 100 and the first middle 50 from the
    // left. Two bars there are 30 wide each, from 20 to 80.
    Rect place{middle - column * kBarShare / 2, plot.y, column * kBarShare / amounts.size(), 0};
    for (const auto& [group, amount] : amounts) {
      place.height = plot.height * amount / top;
      list.Add(place, bar);
      place.x += place.width;
    }
  }
}

}  // namespace resonel
