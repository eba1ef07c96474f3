/*
 * Measures the block of cells and places it, moved by the alignment's share of the spare room.
 */
#include "engine/ui/grid.h"

namespace resonel::ui {

Vec2 Grid::Extent() const {
  const int count = static_cast<int>(Items().size());
  if (count == 0) return {};
  // Rows round up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
  const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
  return cells * (cell + spacing) - spacing;
}

void Grid::Arrange() {
  const Vec2 spare = BoxOf(object()).Size() - padding.Total() - Extent();
  const Vec2 origin = Vec2(padding.left, padding.top) + spare * Vec2(alignment.x, 1 - alignment.y);
  for (int index = 0; Object * item : Items()) {
    Place(*item, origin + Vec2(index % columns, index / columns) * (cell + spacing), cell);
    ++index;
  }
}

}  // namespace resonel::ui
