#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text_field.h"

namespace resonel {

namespace ui {
class Group;
}

// Asks for the e-mail address of an account that lives on this computer, when the sign-in wants one.
class EmailSheet final : public Component {
 public:
  Ref<ui::Group> window;  // inactive until it is needed
  Ref<ui::TextField> field;
  Ref<Object> complaint;  // shown after a text that is no address

  void Submit();
  void Cancel();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void OnEditEnded(const std::string& text, ui::TextField::EndReason reason);
};

}  // namespace resonel
