#pragma once

#include "core/state/item_data.h"
#include "sessions/home/selection_binding.h"

namespace resonel {

namespace ui {
class Label;
}

// Binds a toggle button to one virtue, and labels it.
class ButtonVirtueIntern final : public SelectionBinding {
 public:
  ButtonVirtueIntern() : SelectionBinding(eOnboardingState::SceneHomeVirtueEdited) {}

  VirtueItemData VirtueData;
  Ref<ui::Label> textTitle, textSubTitle;

 private:
  void OnFirstFrame() override;
  int& Entry() const override;
};

}  // namespace resonel
