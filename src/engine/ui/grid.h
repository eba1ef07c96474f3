#pragma once

#include "engine/ui/layout.h"

namespace resonel::ui {

// Puts its children into cells of one size, row by row.
class Grid final : public Arranger {
 public:
  int columns = 2;
  Vec2 cell{100, 100};
  Vec2 spacing{0, 0};

  float PreferredWidth() override { return Extent().x + padding.Total().x; }
  float PreferredHeight(float /*width*/) override { return Extent().y + padding.Total().y; }
  void Arrange() override;

 private:
  Vec2 Extent() const;
};

}  // namespace resonel::ui
