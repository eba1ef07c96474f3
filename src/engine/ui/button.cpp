/*
 * Raises button events from pointer calls; release_owed_ stays set from `pressed` to `released`,
 * so further pointers going down raise no second `pressed`.
 */
#include "engine/ui/button.h"

namespace resonel::ui {

void Button::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  if (held() && !std::exchange(release_owed_, true)) pressed.Raise();
}

void Button::OnPointerUp(const Pointer& pointer) {
  Control::OnPointerUp(pointer);
  if (pointer.primary && std::exchange(release_owed_, false)) released.Raise();
}

void Button::OnClick(const Pointer&) {
  if (Usable()) clicked.Raise();
}

}  // namespace resonel::ui
