/*
 * Keeps the label at alpha 0 while the component is disabled, and fades it to the alpha it had at
 * creation.
 */
#include "screens/widgets/text_fade_animation.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace resonel {

void TextFadeAnimation::OnCreate() {
  _textTMP = object().Get<ui::Label>();
  // Read before the line below zeroes it, as it is the target of each fade.
  _defAlpha = _textTMP->alpha();
  _textTMP->SetAlpha(0);
}

void TextFadeAnimation::OnEnable() { fade_ = _textTMP->FadeTo(_defAlpha, _FadeTime).After(_delay); }

void TextFadeAnimation::OnDisable() {
  // A fade still waiting or running could raise the alpha again after it is zeroed.
  fade_.Stop();
  _textTMP->SetAlpha(0);
}

}  // namespace resonel
