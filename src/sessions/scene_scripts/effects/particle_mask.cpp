/*
 * Draws a row of buttons in the GUI pass, keeps the choice as the mask mode, and applies that mode
 * to the particle system in each frame.
 */
#include "sessions/scene_scripts/effects/particle_mask.h"

#include <string>

#include "engine/render/gui.h"
#include "engine/scene/object.h"

namespace resonel {
namespace {

constexpr Vec2 kRowOffset{25, 25};
constexpr Vec2 kRowSize{900, 30};

}  // namespace

void ParticleMask::OnFirstFrame() { psr = object().Get<particles::ParticleSystem>(); }

void ParticleMask::OnFrame() {
  if (psr) psr->SetMaskInteraction(maskInteraction);
}

void ParticleMask::OnGui() {
  static const std::string labels[] = {"No Masking", "Visible Inside Mask", "Visible Outside Mask"};
  const Rect row = render::gui::FromTopLeft(kRowOffset, kRowSize);
  // The mode and the button index are converted by number, so the labels must stay in the order of
  // the enum's values.
  maskInteraction = static_cast<particles::MaskInteraction>(
      render::gui::SelectionRow(row, labels, static_cast<int>(maskInteraction)));
}

}  // namespace resonel
