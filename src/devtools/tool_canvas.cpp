#include "devtools/tool_canvas.h"

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"

namespace resonel {

Object& AddToolCanvas(Object& parent, std::string name, int order) {
  Object& canvas = ui::Panel(parent, std::move(name));
  canvas.Add<ui::Canvas>().order = order;
  ui::Scaler& scaler = canvas.Add<ui::Scaler>();
  scaler.reference = {1920, 1080};
  scaler.match = 1;  // by the width, an upright screen would shrink the tools past reading
  return canvas;
}

}  // namespace resonel
