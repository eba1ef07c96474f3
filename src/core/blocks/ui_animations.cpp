/*
 * Starts a separate alpha tween for each sprite, image and label it finds, all with the same
 * target, duration and delay. It returns at once and keeps no hold on the tweens.
 */
#include "core/blocks/ui_animations.h"

#include "engine/base/log.h"
#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace resonel::UIAnimations {

void FadeGOWithChildren(Object* go, float alphaTo, float duration, float delay, bool includeUI,
                        bool skipImageWithNoSprite, std::string_view GoName) {
  // The name counts only when no object is passed; a search without result ends at the error
  // below.
  if (!go && !GoName.empty()) go = Engine::Current().scenes().FindNamed(GoName);
  if (!go) return Log::Error("FadeGOWithChildren has no valid parent GO!");

  for (render::SpriteRenderer* sprite : go->GetAllBelow<render::SpriteRenderer>()) {
    Tween::To(*sprite, &render::SpriteRenderer::alpha, &render::SpriteRenderer::SetAlpha, alphaTo, duration)
        .After(delay);
  }
  if (!includeUI) return;
  for (ui::Image* image : go->GetAllBelow<ui::Image>()) {
    // Only an image without a sprite is left as it is, and only while the flag is set.
    if (image->sprite() || !skipImageWithNoSprite) image->FadeTo(alphaTo, duration).After(delay);
  }
  for (ui::Label* label : go->GetAllBelow<ui::Label>()) label->FadeTo(alphaTo, duration).After(delay);
}

}  // namespace resonel::UIAnimations
