/*
 * Plays one named clip at a time by moving its object along the axes that the clip has curves for.
 * Play chooses the clip and resets the clock, and OnFrame advances the clock, samples the position
 * and ends the clip.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace resonel::animation {
namespace {

int AxisOf(const std::string& property) {
  constexpr std::string_view kProperties[] = {"localPosition.x", "localPosition.y", "localPosition.z"};
  const auto found = std::ranges::find(kProperties, property);
  if (found == std::end(kProperties)) throw std::invalid_argument("A clip cannot move [" + property + "]");
  return static_cast<int>(found - kProperties);
}

}  // namespace

void ClipPlayer::AddClip(const std::string& name, MotionClip clip, float speed) {
  // Checking before storing means Sample meets no unknown property, and a refused clip leaves the
  // one already under that name in place.
  for (const auto& [property, curve] : clip.curves) AxisOf(property);
  clips_.insert_or_assign(name, Entry{std::move(clip), speed});
}

void ClipPlayer::RemoveClip(const std::string& name) {
  // The name in playing_ must stay a key of clips_, because Sample and OnFrame look it up with
  // at().
  if (Playing(name)) playing_.reset();
  clips_.erase(name);
}

void ClipPlayer::Play(const std::string& name) {
  if (!clips_.contains(name)) throw std::out_of_range("There is no clip [" + name + "]");
  playing_ = name;
  time_ = 0;
}

void ClipPlayer::Sample() const {
  if (!playing_) return;
  const MotionClip& clip = clips_.at(*playing_).clip;
  // Starting from the present position leaves axes without a curve as they are.
  Vec3 position = object().position();
  for (const auto& [property, curve] : clip.curves) {
    // Past the end the value is exactly curve.end, and a clip of zero seconds is not divided by.
    position[AxisOf(property)] =
        time_ < clip.seconds ? Lerp(curve.start, curve.end, time_ / clip.seconds) : curve.end;
  }
  object().SetPosition(position);
}

void ClipPlayer::OnFrame() {
  if (!playing_) return;
  const Entry& entry = clips_.at(*playing_);
  time_ += Time::Step() * entry.speed;
  Sample();
  // This follows Sample so that the object reaches the end values. A clip of 1 second at speed 2
  // ends after half a second.
  if (time_ >= entry.clip.seconds) playing_.reset();
}

}  // namespace resonel::animation
