#pragma once

#include "engine/ui/layout.h"

namespace resonel::ui {

enum class Axis { Horizontal, Vertical };

// Lines its children up in a row, from the left, or in a column, from the top. When they do not fit, those
// that grow give way first, and then all shrink towards their minimum.
class Stack final : public Arranger {
 public:
  explicit Stack(Axis stack_axis) : axis(stack_axis) {}

  Axis axis;
  float spacing = 0;
  // Whether children without a hinted size across the stack take all of its breadth.
  bool stretch = true;
  // Whether children share the length equally, whatever they would like.
  bool equal_shares = false;
  // When off, children keep the height that their own boxes have.
  bool sets_heights = true;

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  void Arrange() override;

 private:
  std::vector<float> Widths(const std::vector<Object*>& items, float room) const;
  std::vector<float> Heights(const std::vector<Object*>& items, const std::vector<float>& widths) const;
  void ShareLength(const std::vector<Object*>& items, std::vector<float>& lengths, float room) const;
  void FitBreadth(const std::vector<Object*>& items, std::vector<float>& breadths, float room) const;
  float Extent(Axis along, const std::vector<float>& sizes) const;
};

// A new child of `parent` with a stack. A row centres its children vertically, a column stretches them.
Object& Row(Object& parent, std::string name, float spacing = 0, Insets padding = {});
Object& Column(Object& parent, std::string name, float spacing = 0, Insets padding = {});
// Empty room in a row or column that takes this share of what is left over.
Object& Spacer(Object& parent, float grow = 1);

}  // namespace resonel::ui
