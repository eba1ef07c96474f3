/*
 * Picks the frame from scaled time instead of a counter, so it stores no position, and puts it on
 * the renderer or the button's images. The MusicPaused message sets the flag that freezes a
 * button.
 */
#include "screens/widgets/animated_gifsimulator.h"

#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace resonel {
namespace {

constexpr char kMusicPaused[] = "MusicPaused";

}  // namespace

AnimatedGifsimulator::AnimatedGifsimulator() {
  Handle(kMusicPaused, [this](const Notification& notification) { MusicPaused(notification); });
}

void AnimatedGifsimulator::OnFirstFrame() {
  NotificationCenter::DefaultCenter().AddObserver(*this, kMusicPaused);
}

void AnimatedGifsimulator::OnFrame() {
  if (frames.empty()) return;
  // At 2 frames a second, 3.6 seconds give tick 7, which with 4 frames is index 3. A negative rate
  // counts as 0 and holds the first frame.
  const auto ticks = static_cast<size_t>(Time::Scaled() * std::max(framesPerSecond, 0));
  const render::Sprite& frame = frames[ticks % frames.size()];
  if (!isButton) {
    if (auto* renderer = object().Get<render::SpriteRenderer>()) renderer->SetSprite(frame);
  } else if (!muted) {
    const std::vector<ui::Image*> below = object().GetAllBelow<ui::Image>();
    images.assign(below.begin(), below.end());
    for (const Ref<ui::Image>& image : images) image->SetSprite(frame);
  }
}

void AnimatedGifsimulator::MusicPaused(const Notification& notification) {
  // A payload that is not a bool yields null and leaves the flag alone.
  if (const bool* paused = std::any_cast<bool>(&notification.data)) muted = *paused;
}

}  // namespace resonel
