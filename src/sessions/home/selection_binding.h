#pragma once

#include "core/record/record_enums.h"
#include "engine/scene/component.h"

namespace resonel {

class ToggleButton;

// Notes the edit in the onboarding log, and writes it into an entry of the chakra or virtue selection.
void EditSelection(int& entry, bool selected, eOnboardingState edit);

// Keeps the toggle button on its object and one entry of a selection the same.
class SelectionBinding : public Component {
 public:
  // Shows the entry on the button.
  void RefreshSounds();
  void RefreshSounds(bool /*isInitialized*/) { RefreshSounds(); }
  // Writes the button's state into the entry.
  void ChangeValue(bool IsChecked) { EditSelection(Entry(), IsChecked, edit_); }

 protected:
  explicit SelectionBinding(eOnboardingState edit) : edit_(edit) {}

  virtual int& Entry() const = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  eOnboardingState edit_;
  Ref<ToggleButton> toggle;
};

}  // namespace resonel
