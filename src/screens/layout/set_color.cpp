/*
 * Recolours whichever of the image and the label was found at creation; Set passes through
 * SetAlpha.
 */
#include "screens/layout/set_color.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace resonel {

void SetColor::Set(int index) {
  // The colour's own alpha is handed on, so the list also controls transparency.
  if (index >= 0 && index < std::ssize(colors)) SetAlpha(colors[index].a, colors[index]);
}

void SetColor::SetAlpha(float alpha, std::optional<Color> baseColor) {
  for (const Ref<ui::Visual>& visual : {_image, _text}) {
    if (visual) visual->SetColor(baseColor.value_or(visual->color()).WithAlpha(alpha));
  }
}

void SetColor::OnCreate() {
  _image = object().Get<ui::Image>();
  _text = object().Get<ui::Label>();
}

}  // namespace resonel
