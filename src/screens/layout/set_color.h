#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Visual;
}

// Gives the image and the label on its object one of a list of colours.
class SetColor final : public Component {
 public:
  std::vector<Color> colors;

  // An index outside the list changes nothing.
  void Set(int index);
  // Without a base colour, each keeps its own.
  void SetAlpha(float alpha, std::optional<Color> baseColor = std::nullopt);

 private:
  void OnCreate() override;

  Ref<ui::Visual> _image, _text;
};

}  // namespace resonel
