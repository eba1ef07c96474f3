#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/charts/chart.h"

namespace resonel {

// One labelled column for each category, in the order they were first set, with a bar for each of its groups.
class BarChart final : public Chart {
 public:
  struct Category {
    std::string name;
    std::map<std::string, double> amounts;  // by group
  };

  // Set in the scene.
  render::Box bar;

  void ClearCategories();
  // `group` is empty for a value without one.
  void SetValue(const std::string& category, const std::string& group, double amount);
  const std::vector<Category>& categories() const { return categories_; }

 private:
  void Draw(render::DrawList& list, const Rect& rect) override;
  double AxisTop() const;

  std::vector<Category> categories_;
};

}  // namespace resonel
