#pragma once

#include "engine/scene/component.h"

namespace resonel {

class Stats;
namespace ui {
class Image;
}

// Builds the developer overlay under its own object.
class DeveloperTools final : public Component {
 public:
  void CreateObjects();
  // Tints the panel red.
  void OnLowMemory();

 private:
  void CreateCanvas();
  void CreateParent();
  void CreateStats();
  void CreateGraph();

  Ref<Object> _toolsCanvas, _devTools;
  Ref<ui::Image> _toolsPanels;
  Ref<Stats> _statScript;
};

}  // namespace resonel
