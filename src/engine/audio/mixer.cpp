/*
 * Times the playing sounds by a clock of its own and passes their gains to a renderer while
 * somebody holds one. OnInput advances the clock and drops the sounds that have outlasted their
 * clips; OnLayout sends the gains of the rest. The renderer is held weakly, so it is locked before
 * each use, and without one the list and the faders carry on unchanged.
 */
#include "engine/audio/mixer.h"

#include <stdexcept>

#include "engine/audio/renderer.h"
#include "engine/audio/source.h"

namespace resonel::audio {
namespace {

float GainAt(float decibels) { return decibels <= kSilentDecibels ? 0 : FromDecibels(decibels); }

void RequireKnown(std::string_view parameter) {
  if (parameter == Mixer::kMasterVolume) return;
  throw std::invalid_argument("The mixer exposes no parameter named " + std::string(parameter) + ".");
}

}  // namespace

// A fader's position is the square root of its gain. Moved evenly, that is heard as an even fade for the
// whole of its length, where a straight line in decibels would be gone half-way.
Mixer::Faders Mixer::PositionsOf(const Snapshot& snapshot) {
  Faders positions;
  std::ranges::transform(snapshot.decibels, positions.begin(),
                         [](float it) { return std::sqrt(GainAt(it)); });
  return positions;
}

float Mixer::FaderPosition(size_t group) const {
  const double elapsed = now_ - transition_start_;
  // A transition of zero seconds ends here, which also keeps a zero out of the division below.
  if (elapsed >= transition_length_) return to_.at(group);
  return std::lerp(from_.at(group), to_.at(group), static_cast<float>(elapsed / transition_length_));
}

void Mixer::TransitionTo(const Snapshot& snapshot, float seconds) {
  // The present positions depend on the old target, start and length, so they are taken before
  // those are overwritten. A fade that is interrupted thus goes on from where it stands, without a
  // jump.
  for (size_t group = 0; group < Group::kCount; ++group) from_[group] = FaderPosition(group);
  to_ = PositionsOf(snapshot);
  transition_start_ = now_;
  transition_length_ = seconds;
}

float Mixer::Gain(Group group) const {
  const float position = FaderPosition(group.index);
  // Half-way from full gain to silence the position is 0.5 and the gain 0.25, about -12 dB.
  return position * position;
}

float Mixer::Parameter(std::string_view name) const {
  RequireKnown(name);
  return master_decibels_;
}

void Mixer::SetParameter(std::string_view name, float value) {
  RequireKnown(name);
  master_decibels_ = value;
}

std::shared_ptr<Renderer> Mixer::Listen() {
  // Not make_shared: the weak pointer would keep all that memory.
  const std::shared_ptr<Renderer> renderer = std::make_unique<Renderer>(Engine::Current().paused());
  // Each sound gets a new channel number here, so none that belonged to an earlier renderer is
  // left over.
  for (Sound& sound : sounds_) Start(sound, *renderer);
  renderer_ = renderer;
  return renderer;
}

void Mixer::OnInput() {
  now_ += Time::UnscaledStep();
  const auto renderer = renderer_.lock();
  std::erase_if(sounds_, [&](const Sound& sound) {
    if (now_ - sound.started < sound.clip.length()) return false;
    // The renderer may be a little behind this clock. Letting go allows the channel to play its
    // last blocks, where Stop would fade them out.
    if (renderer && sound.channel) renderer->LetGo(*sound.channel);
    return true;
  });
}

void Mixer::OnLayout() {
  const auto renderer = renderer_.lock();
  if (!renderer) return;
  for (const Sound& sound : sounds_) {
    if (sound.channel) renderer->SetGain(*sound.channel, GainOf(sound));
  }
}

void Mixer::OnAppPause(bool paused) {
  if (const auto renderer = renderer_.lock()) renderer->SetSuspended(paused);
}

void Mixer::Play(const Source& source, const Clip& clip) {
  // The group is fixed here for as long as the sound plays, while GainOf reads the source's volume
  // anew each time.
  sounds_.push_back({.source = source, .clip = clip, .group = source.output, .started = now_});
  if (const auto renderer = renderer_.lock()) Start(sounds_.back(), *renderer);
}

void Mixer::Stop(const Source& source) {
  const auto renderer = renderer_.lock();
  std::erase_if(sounds_, [&](const Sound& sound) {
    if (sound.source != &source) return false;
    if (renderer && sound.channel) renderer->Stop(*sound.channel);
    return true;
  });
}

bool Mixer::Playing(const Source& source) const {
  return std::ranges::any_of(sounds_, [&](const Sound& sound) { return sound.source == &source; });
}

void Mixer::Start(Sound& sound, Renderer& renderer) const {
  // With no channel free this is empty: the sound stays in the list unheard, and the tests of its
  // channel pass it over.
  sound.channel = renderer.Start(sound.clip, now_ - sound.started, GainOf(sound));
}

float Mixer::GainOf(const Sound& sound) const {
  const float volume = sound.source ? sound.source->volume : 0;
  const float gain = volume * Gain(sound.group) * GainAt(master_decibels_);
  return gain < kInaudible ? 0 : gain;
}

}  // namespace resonel::audio
