#pragma once

#include <string>

#include "core/blocks/singleton.h"

namespace resonel {

// A shared holder of interface state, found in the scenes or made on demand.
class GUIStateManager final : public Component {
 public:
  std::string ActiveLetter;

  // Whether Instance has found or made one that is still there.
  static bool isActive() { return static_cast<bool>(instance); }
  static GUIStateManager* Instance() {
    detail::FindOrCreate(instance, "_gamemanager");
    return instance.get();
  }

 private:
  void OnAppQuit() override { instance = nullptr; }

  static inline Ref<GUIStateManager> instance;
};

}  // namespace resonel
